#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/Engine.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenSlot.h"

namespace engine {

// Advances every tween of the engine after the routines and before the late updates. Tweens
// live in a pool of slots reused by generation, so that a steady game allocates nothing per
// frame. Reach it with Engine::Current().GetOrAddSystem<TweenManager>().
class TweenManager : public EngineSystem {
  public:
    TweenManager();
    ~TweenManager() override;

    // The current engine's manager, made on first use.
    static TweenManager& Current();
    // The manager that owns id, if it still runs; nullptr otherwise.
    static TweenManager* Owner(TweenId id);

    void OnTweens() override;

    TweenId Create(TweenSlot::Kind kind, Ref<Object> target);
    TweenSlot* Get(TweenId id);
    const TweenSlot* Get(TweenId id) const;

    void Kill(TweenId id, bool complete);
    void Complete(TweenId id);
    // Kills the tweens whose target or link is this object; returns how many.
    int KillTarget(ObjectId object, bool complete);
    bool IsTweening(ObjectId object) const;
    // Live tweens, nested ones included.
    int ActiveCount() const;

    // Takes a fresh top-level tween into a sequence; returns its length, or a negative value
    // when it cannot be nested.
    double Adopt(TweenId sequence, TweenId child);
    static double Length(const TweenSlot& s);

  private:
    struct Entry {
        uint32_t index;
        uint32_t generation;
    };
    // Keeps freed slots for the end of the outermost pass, so a callback never outlives its slot.
    class Busy;

    bool Alive(uint32_t index, uint32_t generation) const;
    bool TargetsAlive(const TweenSlot& s) const;
    bool Live(uint32_t index, uint32_t generation);
    bool Call(uint32_t index, uint32_t generation, const std::function<void()>& callback);
    void Release(uint32_t index);
    void FlushReleased();
    void RenderAt(uint32_t index, double time);
    void Startup(TweenSlot& s);
    void RenderTween(TweenSlot& s, double played, bool done);
    void RenderSequence(uint32_t index, double played, bool done);
    void Scrub(uint32_t index, double from, double to, bool callbacks);
    void Finish(uint32_t index);
    static void Invoke(const TweenSlot& s, const std::function<void()>& callback);

    uint32_t _serial;
    std::deque<TweenSlot> _slots;
    std::vector<uint32_t> _free;
    std::vector<uint32_t> _released;
    std::vector<Completion<>> _cancelled;
    std::vector<Entry> _playing;
    int _busy = 0;
};

}  // namespace engine
