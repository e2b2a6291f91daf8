#pragma once

#include <cstdint>
#include <deque>
#include <functional>

#include "core/SingletonDontDestroy.h"
#include "platform/object/Object.h"
#include "platform/routine/Routine.h"

// Runs actions later on the main thread: queued for the next frame, after seconds of game
// time, after a number of frames, or once a condition holds. The routines belong to the
// scheduler, so they go on across scene loads.
//
// Delayed work often outlives the object that asked for it. Pass that object as `owner`
// (a component, a game object or any engine::Ref) and the action is skipped, and a wait
// condition no longer asked, once the owner has been destroyed:
//
//     AppMainThread::Instance()->AddDelayAction(0.25f, this, [this] { Merge(); });
//
// An empty action is skipped everywhere.
class AppMainThread : public SingletonDontDestroy<AppMainThread> {
  public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;

    // Runs at the scheduler's next per-frame update.
    void AddAction(Action action);
    void AddAction(engine::Ref<engine::Object> owner, Action action);
    // After `delay` seconds of scaled game time (frozen while the time scale is 0).
    void AddDelayAction(float delay, Action action);
    void AddDelayAction(float delay, engine::Ref<engine::Object> owner, Action action);
    // After `delay` frames; at once, inside the call, when `delay` is 0 or less.
    void AddDelayFrameAction(int32_t delay, Action action);
    void AddDelayFrameAction(int32_t delay, engine::Ref<engine::Object> owner, Action action);
    // Once `condition` is true, tested once per frame from the next frame on.
    void AddWaitUtilActive(Condition condition, Action callback);
    void AddWaitUtilActive(engine::Ref<engine::Object> owner, Condition condition, Action callback);

    // The routines behind the three timed operations, for callers that start them themselves.
    static engine::Routine JobDelay(float delay, Action action);
    static engine::Routine JobDelayFrame(int32_t delay, Action action);
    static engine::Routine JobWaitUntil(Condition condition, Action callback);

    // Number of queued actions not yet run.
    size_t QueuedCount() const { return _actions.size(); }

  protected:
    // Drains the queue; an action queued by a running action runs in the same drain.
    void Update() override;

  private:
    static Action Guarded(engine::Ref<engine::Object> owner, Action action);

    std::deque<Action> _actions;
};
