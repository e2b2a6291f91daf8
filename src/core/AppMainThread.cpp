/*
 * Deferred work takes one of two routes. Plain actions go into a deque that Update empties, while
 * waits on seconds, frames or a condition each become a routine passed to StartRoutine. The
 * overloads taking an owner add no scheduling of their own: they wrap the action with Guarded and
 * forward to the ownerless overload.
 */
#include "core/AppMainThread.h"

#include <utility>

#include "platform/object/OwnerScope.h"

AppMainThread::Action AppMainThread::Guarded(engine::Ref<engine::Object> owner, Action action) {
    // Wrapping an empty action would give a non-empty one, so it stays empty and the later `if
    // (action)` tests still skip it.
    if (!action) return {};
    return [owner, action = std::move(action)] {
        // Tested when the action runs, not when it is queued, since the owner may be destroyed in
        // between.
        if (!owner) return;
        engine::OwnerScope scope(owner);
        action();
    };
}

void AppMainThread::AddAction(Action action) {
    _actions.push_back(std::move(action));
}

void AppMainThread::AddAction(engine::Ref<engine::Object> owner, Action action) {
    AddAction(Guarded(owner, std::move(action)));
}

void AppMainThread::AddDelayAction(float delay, Action action) {
    StartRoutine(JobDelay(delay, std::move(action)));
}

void AppMainThread::AddDelayAction(float delay, engine::Ref<engine::Object> owner, Action action) {
    AddDelayAction(delay, Guarded(owner, std::move(action)));
}

void AppMainThread::AddDelayFrameAction(int32_t delay, Action action) {
    StartRoutine(JobDelayFrame(delay, std::move(action)));
}

void AppMainThread::AddDelayFrameAction(int32_t delay, engine::Ref<engine::Object> owner,
                                        Action action) {
    AddDelayFrameAction(delay, Guarded(owner, std::move(action)));
}

void AppMainThread::AddWaitUtilActive(Condition condition, Action callback) {
    StartRoutine(JobWaitUntil(std::move(condition), std::move(callback)));
}

void AppMainThread::AddWaitUtilActive(engine::Ref<engine::Object> owner, Condition condition,
                                      Action callback) {
    // A gone owner ends the wait at once, so the condition never reads a dead object.
    Condition guardedCondition = [owner, condition = std::move(condition)] {
        // The owner must be tested first. A missing condition counts as met; when the owner is
        // gone the wait completes, and Guarded then drops the callback.
        return !owner || !condition || condition();
    };
    AddWaitUtilActive(std::move(guardedCondition), Guarded(owner, std::move(callback)));
}

engine::Routine AppMainThread::JobDelay(float delay, Action action) {
    co_await engine::Wait::Seconds(delay);
    if (action) action();
}

engine::Routine AppMainThread::JobDelayFrame(int32_t delay, Action action) {
    for (int32_t frame = 0; frame < delay; ++frame) co_await engine::Wait::NextFrame();
    if (action) action();
}

engine::Routine AppMainThread::JobWaitUntil(Condition condition, Action callback) {
    co_await engine::Wait::Until(std::move(condition));
    if (callback) callback();
}

void AppMainThread::Update() {
    while (!_actions.empty()) {
        // Taken off the queue before it runs, so the action may add others and QueuedCount() no
        // longer includes it.
        Action action = std::move(_actions.front());
        _actions.pop_front();
        if (action) action();
    }
}
