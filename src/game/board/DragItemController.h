#pragma once

#include <array>
#include <cstdint>

#include "core/Singleton.h"
#include "game/board/ItemController.h"
#include "platform/math/Math.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/Camera.h"

class TrayController;

// Turns the single pointer into pick-up, drag and drop of skewers, offers the advert that opens
// an advert-lid tray, runs booster 4's tray pick, and counts the idle time before the hint.
class DragItemController : public Singleton<DragItemController> {
  public:
    static constexpr float RAY_LENGTH = 20;
    static constexpr float DROP_RADIUS = 0.5f;

    // Physics layer masks of tray and skewer colliders.
    void SetLayers(uint32_t trayLayer, uint32_t skewerLayer);
    float FlowSpeed() const { return _flowSpeed; }
    void SetFlowSpeed(float speed) { _flowSpeed = speed; }
    float HintTimeActive() const { return _hintTimeActive; }
    void SetHintTimeActive(float seconds) { _hintTimeActive = seconds; }

    bool CheckTrayMode() const { return _checkTrayMode; }
    void ActiveCheckTrayMode(bool active) { _checkTrayMode = active; }
    bool BlockTouch() const { return _blockTouch; }
    void SetBlockTouch(bool block) { _blockTouch = block; }

    ItemController* DragItem() const { return _dragItem.Get(); }
    bool IsDrag() const { return _isDrag; }
    float HintTimer() const { return _hintTimer; }
    bool IsHintActive() const { return _activeHint; }

    void Start() override;
    void Update() override;

  private:
    void HandlePointer();
    void CountIdleTime();
    void OnTouch();
    void PickTray(engine::Vec2 point);
    void PickSkewer(engine::Vec2 point);
    void OnDrag();
    void FollowPointer();
    void OnUp();
    void OnTap();
    TrayController* NearestTray(engine::Vec2 position);
    TrayController* ReceivingTray(const ItemController& item);
    void Highlight(TrayController* tray);
    static void SendBack(ItemController* item, float delay);
    void RestartHint();
    void EndDrag();
    // Ends the drag without a drop: the skewer goes home, no step is counted, no signal raised.
    void CancelDrag();
    engine::Vec3 PointerWorld() const;

    uint32_t _trayLayer = 0;
    uint32_t _skewerLayer = 0;
    float _flowSpeed = 5;
    engine::Ref<ItemController> _dragItem;
    engine::Ref<TrayController> _highlighted;
    engine::Ref<engine::Camera> _cam;
    bool _isDrag = false;
    engine::Vec3 _positionTarget{};
    engine::Vec3 _pickPosition{};
    engine::Vec3 _positionLastFrame{};
    float _pickTilt = 0;
    double _pickTime = 0;  // seconds since start, at the pick-up
    std::array<engine::Collider2D*, 4> _trayOverlaps{};
    bool _checkTrayMode = false;
    float _hintTimeActive = 5;
    float _hintTimer = 0;
    bool _activeHint = false;
    bool _blockTouch = false;
};
