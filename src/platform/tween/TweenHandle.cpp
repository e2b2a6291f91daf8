/*
 * Each call looks up the handle's id afresh, first finding the manager that issued it and then the
 * slot whose generation still matches. No slot pointer is stored, so a handle to an ended tween
 * finds nothing and the call does nothing or returns an inactive result.
 */
#include "platform/tween/TweenHandle.h"

#include <algorithm>

#include "platform/tween/TweenManager.h"

namespace engine {

TweenSlot* TweenControl::Slot() const {
    TweenManager* manager = TweenManager::Owner(_id);
    return manager ? manager->Get(_id) : nullptr;
}

void TweenControl::ApplyLoops(int count, LoopType type) const {
    if (TweenSlot* s = Slot()) {
        // Any negative count becomes -1 for endless and 0 becomes 1, so the manager sees only -1
        // or a positive count.
        s->loops = count < 0 ? -1 : std::max(1, count);
        s->loopType = type;
    }
}

void TweenControl::Kill(bool complete) const {
    if (TweenManager* manager = TweenManager::Owner(_id)) manager->Kill(_id, complete);
}

void TweenControl::Complete() const {
    if (TweenManager* manager = TweenManager::Owner(_id)) manager->Complete(_id);
}

void TweenControl::Pause() const {
    if (TweenSlot* s = Slot()) s->paused = true;
}

void TweenControl::Play() const {
    if (TweenSlot* s = Slot()) s->paused = false;
}

bool TweenControl::IsActive() const {
    return Slot() != nullptr;
}

bool TweenControl::IsPlaying() const {
    const TweenSlot* s = Slot();
    return s && !s->paused;
}

float TweenControl::Elapsed() const {
    const TweenSlot* s = Slot();
    if (!s) return 0;
    const double played = std::max(0.0, s->position - s->delay);
    // Capped at all loops together; for an endless tween the cap is infinite.
    return static_cast<float>(std::min(played, TweenManager::Length(*s) - s->delay));
}

float TweenControl::Duration() const {
    const TweenSlot* s = Slot();
    return s ? s->duration : 0;
}

Completion<> TweenControl::Finished() const {
    TweenSlot* s = Slot();
    if (!s) {
        Completion<> gone;
        gone.Cancel();
        return gone;
    }
    // Made on first request, so a tween that nobody awaits carries none.
    if (!s->finished) s->finished.emplace();
    return *s->finished;
}

}  // namespace engine
