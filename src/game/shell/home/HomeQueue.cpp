/*
 * Places the row of customers when the home screen starts and picks one of two scenes from the
 * JustWin flag. After a win StepForward sends the separate walker off and moves the row up;
 * otherwise StandIdle puts everyone straight in place. Both take positions from PlaceOf, and
 * SetParts must have filled the row before Start.
 */
#include "game/shell/home/HomeQueue.h"

#include "game/progression/CommonData.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/skeleton/SkeletonAnimation.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

// Loops the named animation on track 0. When the skeleton has no such animation it logs a warning
// and returns null, so callers that use the entry must check it.
TrackEntry* Play(SkeletonAnimation& customer, const char* name) {
    AnimationState* state = customer.GetAnimationState();
    if (!state || !state->Data().FindAnimation(name)) {
        LogWarning("Animation not found!");
        return nullptr;
    }
    return state->SetAnimation(0, name, true);
}

}  // namespace

void HomeQueue::SetParts(const Parts& parts) {
    _shippersQueue.clear();
    for (SkeletonAnimation* customer : parts.shippersQueue) _shippersQueue.emplace_back(customer);
    _shipperWalk = parts.shipperWalk;
    _startAnchorPoint = parts.startAnchorPoint;
    _spaceShipper = parts.spaceShipper;
    _shipperWalkPoint = parts.shipperWalkPoint;
}

Vec3 HomeQueue::PlaceOf(int index) const {
    return _startAnchorPoint + _spaceShipper * static_cast<float>(index);
}

void HomeQueue::Start() {
    if (CommonData::JustWin()) {
        StepForward();
        // Clearing the flag makes the walk play once per win; the next Start stands the row idle.
        CommonData::SetJustWin(false);
        return;
    }
    StandIdle();
}

void HomeQueue::StepForward() {
    if (SkeletonAnimation* walker = _shipperWalk.Get()) {
        walker->GetGameObject().SetActive(true);
        walker->GetTransform().SetLocalPosition(_startAnchorPoint);
        Play(*walker, "walk");
        Tween::DoLocalMove(walker->GetTransform(), _shipperWalkPoint, WALK_OFF_TIME);
    }
    for (size_t i = 0; i < _shippersQueue.size(); ++i) {
        SkeletonAnimation* customer = _shippersQueue[i].Get();
        if (!customer) continue;
        // Each customer starts one place further back than its own and walks into it. With a start
        // of x = 0 and a spacing of 2, customer 1 is put at 4 and moves to 2.
        customer->GetTransform().SetLocalPosition(PlaceOf(static_cast<int>(i) + 1));
        Play(*customer, "walk");
        // The callback runs when the move ends, seconds later, so it holds a Ref and checks it in
        // case the customer is gone by then.
        Tween::DoLocalMove(customer->GetTransform(), PlaceOf(static_cast<int>(i)), STEP_UP_TIME)
            .OnComplete([customer = Ref<SkeletonAnimation>(customer)] {
                if (customer) Play(*customer, "idle");
            });
    }
}

void HomeQueue::StandIdle() {
    if (_shipperWalk) _shipperWalk->GetGameObject().SetActive(false);
    for (size_t i = 0; i < _shippersQueue.size(); ++i) {
        SkeletonAnimation* customer = _shippersQueue[i].Get();
        if (!customer) continue;
        customer->GetTransform().SetLocalPosition(PlaceOf(static_cast<int>(i)));
        // A random start time within the loop keeps the customers from moving in step.
        if (TrackEntry* idle = Play(*customer, "idle"))
            idle->SetTrackTime(Rng().Range(0.f, idle->GetAnimation().duration));
    }
}
