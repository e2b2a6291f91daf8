/*
 * Builds a timeline by adding items to the sequence's slot in the TweenManager. Each builder call
 * first asks Building for a slot that may still change, then records an item with its start and
 * length and stretches the duration to cover it. The slot's duration is where the next Append
 * goes, and lastItemStart is where the next Join goes, so the order of calls matters.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
    if (!Engine::HasCurrent()) {
        LogError("a sequence needs a running engine");
        return {};
    }
    return Sequence(TweenManager::Current().Create(TweenSlot::Kind::Sequence, {}));
}

TweenSlot* Sequence::Building(const char* what) const {
    TweenSlot* s = Slot();
    // Changing items after the start or after nesting is refused with a warning; a missing slot
    // gives null silently.
    if (s && (s->started || s->nested)) {
        LogWarning("{} ignored: the sequence is already playing or nested", what);
        return nullptr;
    }
    return s;
}

// Callers must have passed Building first, since the manager is used without a null check.
void Sequence::AddTween(double at, const TweenControl& tween) {
    TweenManager* manager = TweenManager::Owner(_id);
    const double length = manager->Adopt(_id, tween.Id());
    if (length < 0) {
        LogWarning("only a tween made this frame and in no sequence can join a sequence");
        return;
    }
    TweenSlot* s = Slot();
    s->items.push_back({at, length, tween.Id(), {}});
    s->lastItemStart = at;
    // A short item inside the timeline leaves the length alone: 0.5 s at 0.2 in a 1 s sequence
    // keeps it at 1.
    s->duration = static_cast<float>(std::max<double>(s->duration, at + length));
}

Sequence& Sequence::Append(const TweenControl& tween) {
    if (TweenSlot* s = Building("Append")) AddTween(s->duration, tween);
    return *this;
}

Sequence& Sequence::Join(const TweenControl& tween) {
    if (TweenSlot* s = Building("Join")) AddTween(s->lastItemStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenControl& tween) {
    if (Building("Insert")) AddTween(std::max(0.f, atTime), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenSlot* s = Building("AppendInterval")) {
        // The gap counts as an item, so a following Join starts with the gap and not after it.
        s->lastItemStart = s->duration;
        s->duration += std::max(0.f, seconds);
    }
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (TweenSlot* s = Building("PrependInterval")) {
        seconds = std::max(0.f, seconds);
        for (TweenSlot::Item& item : s->items) item.start += seconds;
        s->duration += seconds;
        // The new gap at 0 is now the last item, so a following Join starts there.
        s->lastItemStart = 0;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (TweenSlot* s = Building("AppendCallback")) InsertCallback(s->duration, std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (TweenSlot* s = Building("InsertCallback")) {
        atTime = std::max(0.f, atTime);
        // A callback is an item of length 0, so it extends the sequence only when placed past its
        // end.
        s->items.push_back({atTime, 0, {}, std::move(callback)});
        s->lastItemStart = atTime;
        s->duration = std::max(s->duration, atTime);
    }
    return *this;
}

}  // namespace engine
