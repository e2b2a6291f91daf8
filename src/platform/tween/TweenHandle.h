#pragma once

#include <functional>

#include "platform/object/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenSlot.h"

namespace engine {

// What every tween handle can do. A handle whose tween was killed, has completed, or never
// existed reads as inactive, and every call on it does nothing.
class TweenControl {
  public:
    TweenId Id() const { return _id; }
    // Ends the tween now; with complete, it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false) const;
    // Jumps to the end (of the current loop, for endless loops), runs OnComplete, ends.
    void Complete() const;
    void Pause() const;
    void Play() const;
    // Not yet killed or completed.
    bool IsActive() const;
    // Active and not paused; a tween waiting out its delay is playing.
    bool IsPlaying() const;
    // Seconds played after the delay, every loop counted.
    float Elapsed() const;
    // Seconds of one loop.
    float Duration() const;
    // What a routine awaits to go on when the tween ends: `if (!co_await t.Finished()) ...`
    // reads true once it completed (right after OnComplete), false once it was killed or its
    // target or link died, or when the handle was already inactive.
    Completion<> Finished() const;

  protected:
    TweenControl() = default;
    explicit TweenControl(TweenId id) : _id(id) {}
    TweenSlot* Slot() const;
    void ApplyLoops(int count, LoopType type) const;

    TweenId _id;
};

// Fluent settings, returning the concrete handle so that calls chain. Set them on the frame
// the tween is made: a tween reads its start value when it starts playing, after its delay.
template <class Self>
class FluentTween : public TweenControl {
  public:
    // Default: OutQuad for moves, Linear for punches and shakes.
    Self& SetEase(Ease ease) {
        return Edit([&](TweenSlot& s) { s.ease = ease; });
    }
    Self& SetDelay(float seconds) {
        return Edit([&](TweenSlot& s) { s.delay = seconds; });
    }
    // count plays in all; -1 loops until killed.
    Self& SetLoops(int count, LoopType type = LoopType::Restart) {
        ApplyLoops(count, type);
        return static_cast<Self&>(*this);
    }
    // true: advances on real time, whatever the time scale.
    Self& SetUpdate(bool realTime) {
        return Edit([&](TweenSlot& s) { s.realTime = realTime; });
    }
    // The end value is an offset from the start value.
    Self& SetRelative(bool relative = true) {
        return Edit([&](TweenSlot& s) { s.relative = relative; });
    }
    // The tween also dies with this object and is killed by Tweens::Kill(owner). A tween is
    // linked from the start to the component whose step, routine or callback made it, so its
    // callbacks never outlive that component; SetLink(nullptr) frees it of any owner.
    Self& SetLink(Ref<Object> owner) {
        return Edit([&](TweenSlot& s) { s.link = owner; });
    }
    Self& OnStart(std::function<void()> f) {
        return Edit([&](TweenSlot& s) { s.onStart = std::move(f); });
    }
    Self& OnUpdate(std::function<void()> f) {
        return Edit([&](TweenSlot& s) { s.onUpdate = std::move(f); });
    }
    // Runs once when the last loop ends; never for a tween that is killed or whose target dies.
    Self& OnComplete(std::function<void()> f) {
        return Edit([&](TweenSlot& s) { s.onComplete = std::move(f); });
    }

  protected:
    using TweenControl::TweenControl;

  private:
    template <class F>
    Self& Edit(F&& edit) {
        if (TweenSlot* s = Slot()) edit(*s);
        return static_cast<Self&>(*this);
    }
};

// A tween of one property of one target.
class TweenHandle : public FluentTween<TweenHandle> {
  public:
    TweenHandle() = default;
    explicit TweenHandle(TweenId id) : FluentTween(id) {}
};

}  // namespace engine
