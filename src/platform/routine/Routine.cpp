/*
 * Runs coroutines on behalf of the components that own them. Start takes over a routine's frame
 * and runs it to its first wait, which is stored in the promise of the innermost coroutine.
 * Advance tests those waits at each stage, while Settle wakes routines awaiting a Completion at
 * once through ResumeSettled; both resume them through Drive. Resumed code can call back into the
 * scheduler, so stopping only marks an entry, and Sweep destroys frames once no pass is under way.
 */
#include "platform/routine/Routine.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/object/OwnerScope.h"
#include "platform/routine/Completion.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    try {
        // Rethrown only to reach its message. The exception ends here and does not pass out of
        // resume() into the scheduler's loop.
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        LogError("routine ended by an exception: {}", e.what());
    } catch (...) {
        LogError("routine ended by an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test, assigning a routine to itself would destroy its frame and keep the dead
    // handle.
    if (this != &other) {
        if (_handle) _handle.destroy();
        _handle = std::exchange(other._handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) _handle.destroy();
}

namespace Wait {

void Awaitable::await_suspend(Routine::Handle h) {
    // Ready uses this frame number to leave the wait alone until a later frame.
    state.sinceFrame = Engine::HasCurrent() ? Engine::Current().GetTime().FrameCount() : 0;
    h.promise().wait = std::move(state);
}

namespace {
Awaitable Make(WaitState::Kind kind, float seconds = 0, std::function<bool()> condition = {}) {
    Awaitable a;
    a.state.kind = kind;
    a.state.remaining = seconds;
    a.state.condition = std::move(condition);
    return a;
}
}  // namespace

Awaitable Seconds(float seconds) {
    return Make(WaitState::Kind::Seconds, seconds);
}
Awaitable RealSeconds(float seconds) {
    return Make(WaitState::Kind::RealSeconds, seconds);
}
Awaitable NextFrame() {
    return Make(WaitState::Kind::NextFrame);
}
Awaitable EndOfFrame() {
    return Make(WaitState::Kind::EndOfFrame);
}
Awaitable Until(std::function<bool()> condition) {
    return Make(WaitState::Kind::Until, 0, std::move(condition));
}

}  // namespace Wait

namespace Detail {

void AwaitCompletion(Routine::Handle routine, std::shared_ptr<const CompletionFlag> flag) {
    WaitState& wait = routine.promise().wait;
    // Starts from a blank state so nothing of an earlier wait remains. The shared pointer keeps
    // the flag alive even if the awaited Completion's copies are gone.
    wait = WaitState{};
    wait.kind = WaitState::Kind::Completion;
    wait.completion = std::move(flag);
}

void Settle(CompletionFlag& flag) {
    // Set before resuming, since ResumeSettled looks for settled flags, and a resumed routine that
    // calls Complete again must find it settled.
    flag.settled = true;
    if (Engine::HasCurrent()) Engine::Current().Routines().ResumeSettled();
}

}  // namespace Detail

// Counts the passes now on the call stack and sweeps when the outermost ends. A routine started
// from within Advance nests Advance, Drive, Start and Drive; sweeping in between would shift the
// indexes they hold and could destroy a frame still in use.
class RoutineScheduler::Guard {
  public:
    explicit Guard(RoutineScheduler& scheduler) : _scheduler(scheduler) { ++_scheduler._depth; }
    ~Guard() {
        if (--_scheduler._depth == 0) _scheduler.Sweep();
    }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

  private:
    RoutineScheduler& _scheduler;
};

RoutineScheduler::~RoutineScheduler() {
    Clear();
}

void RoutineScheduler::Clear() {
    for (auto& e : _entries)
        if (e.root) e.root.destroy();
    _entries.clear();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    Routine::Handle root = routine.Release();
    if (!root) return {};
    Guard guard(*this);
    _entries.push_back({_nextId++, Ref<Component>(&owner), owner.Id(), root});
    // Read before Drive: the routine may start others, and back() would then be one of theirs.
    const uint64_t id = _entries.back().id;
    Drive(_entries.size() - 1, true);
    return {id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // A routine that stops itself runs on to its next suspension; Drive then leaves it and Sweep
    // removes it.
    for (auto& e : _entries)
        if (e.id == handle.id) e.stopped = true;
    if (_depth == 0) Sweep();
}

void RoutineScheduler::StopAllOf(const Component& owner) {
    for (auto& e : _entries)
        if (e.ownerId == owner.Id()) e.stopped = true;
    if (_depth == 0) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) {
        return e.id == handle.id && e.root && !e.stopped && !e.root.done();
    });
}

size_t RoutineScheduler::Count() const {
    return std::count_if(_entries.begin(), _entries.end(),
                         [](const Entry& e) { return e.root && !e.stopped && !e.root.done(); });
}

void RoutineScheduler::Advance(Stage stage, uint64_t frame, float deltaTime,
                               float unscaledDeltaTime) {
    _stage = stage;
    _frame = frame;
    _dt = deltaTime;
    _unscaledDt = unscaledDeltaTime;
    Guard guard(*this);
    // Routines started during the pass ran to their first wait already; they go on next frame.
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
        // A routine does not outlive its owner: once the reference is empty, the entry is marked
        // and not resumed again.
        if (!_entries[i].owner) _entries[i].stopped = true;
        if (!_entries[i].stopped) Drive(i, false);
    }
}

void RoutineScheduler::ResumeSettled() {
    Guard guard(*this);
    // The size is read afresh each turn, so routines started by those resumed here are looked at
    // too.
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& e = _entries[i];
        if (!e.owner) e.stopped = true;
        // A running routine, such as the one that called Complete, is not suspended, and resuming
        // it would be undefined.
        if (e.stopped || e.running || !e.root || e.root.done()) continue;
        const WaitState& wait = Leaf(e.root).promise().wait;
        if (wait.kind == WaitState::Kind::Completion && wait.completion->settled) Drive(i, true);
    }
}

Routine::Handle RoutineScheduler::Leaf(Routine::Handle root) {
    while (root.promise().child) root = root.promise().child;
    return root;
}

bool RoutineScheduler::Ready(WaitState& wait, Stage stage) const {
    using K = WaitState::Kind;
    // Tested before the frame check, so an EndOfFrame wait made during Update can end in that same
    // frame.
    if (wait.kind == K::EndOfFrame) return stage == Stage::EndOfFrame;
    if (stage != Stage::Update) return false;
    if (wait.sinceFrame >= _frame && wait.kind != K::None) return false;
    switch (wait.kind) {
        case K::None:
        case K::NextFrame:
            return true;
        case K::Seconds:
            // Each test uses up time, so a wait must be tested once a frame. Seconds(0.05) made in
            // frame 7, with steps of 0.016, leaves 0.034, 0.018 and 0.002 in frames 8 to 10 and
            // ends in frame 11.
            wait.remaining -= _dt;
            return wait.remaining <= 0;
        case K::RealSeconds:
            wait.remaining -= _unscaledDt;
            return wait.remaining <= 0;
        case K::Until:
            return !wait.condition || wait.condition();
        case K::Completion:
            return wait.completion->settled;
        default:
            return false;
    }
}

// Resumes the innermost awaited routine when its wait is over, then climbs back to the parents
// that finished children release, until something waits again.
void RoutineScheduler::Drive(size_t index, bool starting) {
    Routine::Handle leaf = Leaf(_entries[index].root);
    if (!starting && !Ready(leaf.promise().wait, _stage)) return;
    Guard guard(*this);
    OwnerScope scope(_entries[index].owner);
    _entries[index].running = true;
    for (;;) {
        if (_entries[index].stopped) break;
        // Cleared before resuming, because the routine writes its next wait during resume().
        leaf.promise().wait = {};
        leaf.resume();
        auto& p = leaf.promise();
        // The coroutine has just awaited a child, which has yet to run, so go down into it within
        // the same call.
        if (p.child && !p.childStarted) {
            p.childStarted = true;
            leaf = p.child;
            continue;
        }
        // Stop at a new wait or a finished root. Otherwise a child has finished and its parent
        // goes on at once, without losing a frame.
        if (!leaf.done() || leaf == _entries[index].root) break;
        Routine::Handle parent = p.parent;
        parent.promise().child = {};
        leaf = parent;
    }
    // Looked up by index again, since routines started meanwhile may have moved the entries.
    _entries[index].running = false;
}

void RoutineScheduler::Sweep() {
    for (auto& e : _entries) {
        if (e.running || !(e.stopped || e.root.done())) continue;
        e.root.destroy();
        e.root = {};
    }
    _entries.erase(
        std::remove_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.root; }),
        _entries.end());
}

}  // namespace engine
