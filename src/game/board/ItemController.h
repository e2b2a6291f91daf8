#pragma once

#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenHandle.h"

class ItemDataSO;

// One skewer: its kind, picture, cover, drag lock and small animations.
class ItemController : public engine::Component {
  public:
    // What the skewer template wires up.
    struct Parts {
        engine::SpriteRenderer* body = nullptr;
        engine::GameObject* wrapSecret = nullptr;
        engine::ParticleEmitter* smoke = nullptr;
        engine::Collider2D* collider = nullptr;
    };
    void SetParts(const Parts& parts);

    int ID() const { return _id; }
    // Also names the object after the kind.
    void SetID(int id);
    bool IsMerged() const { return _isMerged; }
    // Merging stops the running pick-up and hint animations.
    void SetIsMerged(bool merged);
    bool BlockDrag() const { return _blockDrag; }
    void SetBlockDrag(bool block);
    int TouchCount() const { return _touchCount; }

    engine::SpriteRenderer* BodyRender() const { return _bodyRender.Get(); }
    engine::Collider2D* Collider() const { return _collider.Get(); }
    // The kind's picture; none leaves the skewer without a body picture.
    void SetPicture(const engine::Sprite* sprite);
    void SetBodyOrder(int order);

    void ActiveSecret(bool active);
    void RemoveSecret();
    bool IsSecret() const;
    // Locks the skewer against pick-up; a non-negative time unlocks it again after that many
    // seconds, unless the skewer was locked again meanwhile.
    void DisableDrag(float time);
    void ScaleAndRotateTo(float rotation, float value);
    // Lifts to that turn and scale and settles back, as a pick-up and release would show.
    void Hop(float rotation, float value);
    void ActiveVibrateHint(bool active);
    bool IsVibrateHintActive() const { return _vibrateHint.IsActive(); }
    void PlaySmoke();
    // Pick-up analytics.
    void OnTouch();

    void OnDestroy() override;

  private:
    engine::Ref<engine::SpriteRenderer> _bodyRender;
    engine::Ref<engine::GameObject> _wrapSecret;
    engine::Ref<engine::ParticleEmitter> _smokeEffect;
    engine::Ref<engine::Collider2D> _collider;
    int _id = -1;
    bool _isMerged = false;
    bool _blockDrag = false;
    // Bumped by every lock, so an older timed unlock cannot undo a newer lock.
    uint32_t _blockGeneration = 0;
    engine::Sequence _scaleEffect;
    engine::TweenHandle _vibrateHint;
    int _touchCount = 0;
};

// The sprite of a kind in the picture table, or null.
const engine::Sprite* ItemSprite(const ItemDataSO* table, int kind);
