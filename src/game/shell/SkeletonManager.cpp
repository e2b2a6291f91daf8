/*
 * Drives the skeleton player behind `anim` and keeps one event listener on that player's current
 * animation state. Start, Update and ChangeSkeleton all call Follow, which acts only when the
 * state is not the one already subscribed to. An event travels from the state through the listener
 * to OnEvent, which looks up the callback by the event's name. _currentAnim holds the name of the
 * animation on track 0 so that ChangeAnim can skip repeats; code that changes the track has to
 * keep it in step.
 */
#include "game/shell/SkeletonManager.h"

#include "platform/log/Log.h"

using engine::AnimationState;

// Null when `anim` is empty or its component is no skeleton player, so callers test the result.
engine::SkeletonPlayer* SkeletonManager::GetSkeletonAnimation() const {
    return dynamic_cast<engine::SkeletonPlayer*>(anim.Get());
}

void SkeletonManager::Start() {
    Follow();
}

// Data swapped on the skeleton directly comes with a new state: follow that one from now on.
void SkeletonManager::Update() {
    Follow();
}

void SkeletonManager::OnDestroy() {
    // The state may have been freed already; the handle then gives null and there is no listener
    // to remove.
    if (AnimationState* state = _subscribedTo.Get()) state->RemoveEventListener(_listener);
    _subscribedTo.Reset();
}

// A new state comes with new skeleton data: take its animation and listen to its events.
void SkeletonManager::Follow() {
    engine::SkeletonPlayer* player = GetSkeletonAnimation();
    AnimationState* state = player ? player->GetAnimationState() : nullptr;
    if (state == _subscribedTo.Get()) return;
    if (AnimationState* old = _subscribedTo.Get()) old->RemoveEventListener(_listener);
    _subscribedTo = state;
    const engine::TrackEntry* current = state ? state->GetCurrent(0) : nullptr;
    // Takes over an animation that is already playing, so asking ChangeAnim for the same name does
    // not restart it.
    _currentAnim = current ? current->GetAnimation().name : std::string();
    if (!state) return;
    // The listener holds a handle instead of a bare `this`, so an event that arrives after the
    // manager is gone does nothing.
    engine::Ref<SkeletonManager> self(this);
    _listener =
        state->AddEventListener([self](int, const engine::Animation&, const engine::EventKey& e) {
            if (SkeletonManager* manager = self.Get()) manager->OnEvent(e);
        });
}

void SkeletonManager::OnEvent(const engine::EventKey& e) {
    if (!_eventAnim) return;
    auto it = _eventAnim->find(e.name);
    if (it != _eventAnim->end() && it->second) it->second();
}

void SkeletonManager::ChangeAnim(const std::string& animName, bool isLoop) {
    // The name alone decides, so a call that differs only in isLoop changes nothing. ToPose clears
    // the name, after which the same animation can start afresh.
    if (animName == _currentAnim) return;
    engine::SkeletonPlayer* player = GetSkeletonAnimation();
    if (!player || !player->GetAnimationState()) return;
    // The name is stored only if the state accepted it; after a refusal the old name stays and the
    // call can be repeated.
    if (player->GetAnimationState()->SetAnimation(0, animName, isLoop)) _currentAnim = animName;
}

void SkeletonManager::SetSpeed(float speed) {
    engine::SkeletonPlayer* player = GetSkeletonAnimation();
    if (player && player->GetAnimationState()) player->GetAnimationState()->SetTimeScale(speed);
}

void SkeletonManager::AddListener(const std::string& eventName, std::function<void()> callback) {
    if (!_eventAnim) _eventAnim = std::make_unique<std::map<std::string, std::function<void()>>>();
    // try_emplace keeps the first callback for a name; a second one for the same event is ignored.
    _eventAnim->try_emplace(eventName, std::move(callback));
}

void SkeletonManager::ActiveAnim(bool isActive) {
    if (engine::Component* c = anim.Get()) c->SetEnabled(isActive);
}

void SkeletonManager::ToPose() {
    engine::SkeletonPlayer* player = GetSkeletonAnimation();
    if (!player || !player->GetSkeleton()) return;
    // Tracks go first, or the next animation update would pose the skeleton again. The world
    // transform is then recomputed so that the bones match the set-up pose at once.
    player->GetAnimationState()->ClearTracks();
    player->GetSkeleton()->SetToSetupPose();
    player->GetSkeleton()->UpdateWorldTransform();
    _currentAnim.clear();
}

void SkeletonManager::ChangeSkin(const std::string& skinName) {
    engine::SkeletonPlayer* player = GetSkeletonAnimation();
    if (player && player->GetSkeleton()) player->GetSkeleton()->SetSkin(skinName);
}

void SkeletonManager::ChangeSkeleton(const engine::SkeletonData* data) {
    engine::SkeletonPlayer* player = GetSkeletonAnimation();
    if (!player) return;
    player->SetSkeletonData(data);
    // Followed right away instead of at the next Update, so a ChangeAnim in the same frame
    // compares against the new state's animation.
    Follow();
}

float SkeletonManager::GetDuration(const std::string& animName) const {
    engine::SkeletonPlayer* player = GetSkeletonAnimation();
    const engine::SkeletonData* data = player ? player->GetSkeletonData() : nullptr;
    const engine::Animation* a = data ? data->FindAnimation(animName) : nullptr;
    if (!a) {
        engine::LogWarning("Animation not found: {}", animName);
        return 0;
    }
    return a->duration;
}
