#pragma once

#include <functional>

#include "platform/tween/TweenHandle.h"

namespace engine {

// A timeline of tweens and callbacks, owned like a tween. Build it on the frame it is made;
// the tweens put in it stop playing on their own and follow its clock. A nested tween reads its
// start value when the sequence reaches it. A nested tween whose target dies is skipped; the
// sequence plays on. A nested tween cannot loop forever: loop the sequence instead. Nested
// tweens follow the sequence's clock (its SetUpdate), and a sequence has no ease of its own.
//
//   Sequence::Create()
//       .Append(Tween::DoMove(dish, mergePoint, 0.35f))
//       .AppendInterval(0.1f)
//       .AppendCallback([this] { ActiveEffect(); })
//       .SetLink(this);
class Sequence : public FluentTween<Sequence> {
  public:
    Sequence() = default;
    static Sequence Create();

    // At the end of the sequence so far.
    Sequence& Append(const TweenControl& tween);
    // At the start of the item added last.
    Sequence& Join(const TweenControl& tween);
    Sequence& Insert(float atTime, const TweenControl& tween);
    Sequence& AppendInterval(float seconds);
    // Pushes everything added so far later by seconds.
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float atTime, std::function<void()> callback);

    operator TweenHandle() const { return TweenHandle(_id); }

  private:
    explicit Sequence(TweenId id) : FluentTween(id) {}
    TweenSlot* Building(const char* what) const;
    void AddTween(double at, const TweenControl& tween);
};

}  // namespace engine
