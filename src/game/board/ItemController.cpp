/*
 * Runs one skewer's drag lock, cover, merge flag and small animations. One handle holds the
 * scale-and-turn animation and another the looping hint, and starting an animation first kills the
 * one on the same handle. A timed lock remembers the lock generation it belongs to and compares it
 * when its delay ends. SetParts must come before the picture, cover or smoke calls, because a part
 * that is not set is silently skipped.
 */
#include "game/board/ItemController.h"

#include <fmt/format.h>

#include <string>

#include "core/AppMainThread.h"
#include "game/board/StageManager.h"
#include "game/progression/UserData.h"
#include "levels/records/ItemDataSO.h"
#include "platform/log/Log.h"
#include "platform/tween/Tween.h"
#include "services/CloudServicesManager.h"

using namespace engine;

void ItemController::SetParts(const Parts& parts) {
    _bodyRender = parts.body;
    _wrapSecret = parts.wrapSecret;
    _smokeEffect = parts.smoke;
    _collider = parts.collider;
}

void ItemController::SetID(int id) {
    _id = id;
    GetGameObject().SetName(std::to_string(id));
}

// Passing false only clears the flag; a collider switched off by an earlier merge stays off.
void ItemController::SetIsMerged(bool merged) {
    _isMerged = merged;
    if (!merged) return;
    if (_scaleEffect.IsPlaying()) _scaleEffect.Kill();
    _vibrateHint.Kill();
    // A skewer on its way off the board must not catch touches meant for the ones behind it.
    if (auto* collider = _collider.Get()) collider->SetEnabled(false);
}

void ItemController::SetBlockDrag(bool block) {
    _blockDrag = block;
    if (block) ++_blockGeneration;
}

void ItemController::SetPicture(const Sprite* sprite) {
    if (auto* body = _bodyRender.Get()) body->SetSprite(sprite);
}

void ItemController::SetBodyOrder(int order) {
    if (auto* body = _bodyRender.Get()) body->SetSortingOrder(order);
}

void ItemController::ActiveSecret(bool active) {
    if (auto* wrap = _wrapSecret.Get()) wrap->SetActive(active);
    if (auto* body = _bodyRender.Get()) body->GetGameObject().SetActive(!active);
}

void ItemController::RemoveSecret() {
    ActiveSecret(false);
}

// The cover's active flag is the only record of secrecy, so a skewer without a cover is never
// secret.
bool ItemController::IsSecret() const {
    const auto* wrap = _wrapSecret.Get();
    return wrap && wrap->ActiveSelf();
}

// A negative time locks until SetBlockDrag(false). For example, DisableDrag(2) at second 0 takes
// generation 1 and another at second 1 takes generation 2. The first callback, at second 2, sees 1
// against 2 and leaves the lock; the second one unlocks at second 3.
void ItemController::DisableDrag(float time) {
    SetBlockDrag(true);
    if (time < 0) return;
    const uint32_t generation = _blockGeneration;
    AppMainThread::Instance()->AddDelayAction(time, this, [this, generation] {
        if (generation == _blockGeneration) _blockDrag = false;
    });
}

void ItemController::ScaleAndRotateTo(float rotation, float value) {
    _scaleEffect.Kill();
    Transform& t = GetTransform();
    _scaleEffect = Sequence::Create()
                       .Append(Tween::DoScale(t, value, 0.25f))
                       .Join(Tween::DoRotate(t, rotation, 0.25f))
                       .SetLink(this);
}

// Each Join runs alongside the Append before it, so the hop lasts 0.12 + 0.2 = 0.32 seconds and
// ends at scale 1 and turn 0, whatever the skewer had before.
void ItemController::Hop(float rotation, float value) {
    constexpr float lift = 0.12f, settle = 0.2f;
    _scaleEffect.Kill();
    Transform& t = GetTransform();
    _scaleEffect = Sequence::Create()
                       .Append(Tween::DoScale(t, value, lift))
                       .Join(Tween::DoRotate(t, rotation, lift))
                       .Append(Tween::DoScale(t, 1, settle))
                       .Join(Tween::DoRotate(t, 0, settle))
                       .SetLink(this);
}

// The loop has no end of its own, so it runs until it is killed. Killing first also keeps repeated
// calls with true from stacking loops.
void ItemController::ActiveVibrateHint(bool active) {
    _vibrateHint.Kill();
    if (!active) return;
    _vibrateHint = Tween::DoPunchRotation(GetTransform(), 5, 0.5f, 10, 1)
                       .SetDelay(0.5f)
                       .SetLoops(-1, LoopType::Yoyo)
                       .SetLink(this);
}

void ItemController::PlaySmoke() {
    if (auto* smoke = _smokeEffect.Get()) smoke->Play();
}

void ItemController::OnTouch() {
    ++_touchCount;
    const int level = UserData::CurrentLevel() + 1;
    auto* stage = StageManager::Instance();
    // Without a stage the raw id is -1. The third pick-up of a skewer with raw id 7 is sent as
    // "Choose_3_7".
    const int rawId = stage ? stage->GetRawId(_id) : -1;
    const std::string type = fmt::format("Choose_{0}_{1}", _touchCount, rawId);
    HalvaneSDK::CloudServicesManager::LogEventDirect(fmt::format("FI_Level_{0}", level),
                                                     {{"type", type}});
    Log("FI_Level_{0} {1}", level, type);
}

void ItemController::OnDestroy() {
    Tweens::Kill(this);
}

const Sprite* ItemSprite(const ItemDataSO* table, int kind) {
    if (!table) return nullptr;
    const auto icon = table->GetItemSprite(kind);
    if (!icon) return nullptr;
    // The table names files under assets/ ("sprites/skewers/kind_03.svg"); sprites are named
    // under assets/sprites without the extension.
    std::string name = *icon;
    // The prefix is 8 characters long, so the example above becomes "skewers/kind_03.svg" and
    // then, cut at the last dot, "skewers/kind_03".
    if (name.starts_with("sprites/")) name.erase(0, 8);
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    return Sprite::Find(name);
}
