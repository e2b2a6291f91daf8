#pragma once

#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <utility>

#include "platform/object/Object.h"

namespace engine {

class Component;
struct CompletionFlag;

// What a suspended routine is waiting for.
struct WaitState {
    enum class Kind { None, Seconds, RealSeconds, NextFrame, EndOfFrame, Until, Child, Completion };
    Kind kind = Kind::None;
    float remaining = 0;
    std::function<bool()> condition;
    std::shared_ptr<const CompletionFlag> completion;
    uint64_t sinceFrame = 0;
};

// A C++20 coroutine the engine advances every frame: `co_await Wait::Seconds(0.25f);`.
// A routine may await another routine, which then runs to its end first.
class Routine {
  public:
    struct promise_type {
        WaitState wait;
        std::coroutine_handle<promise_type> child;
        std::coroutine_handle<promise_type> parent;
        bool childStarted = false;

        Routine get_return_object() {
            return Routine{std::coroutine_handle<promise_type>::from_promise(*this)};
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    Handle Release() { return std::exchange(_handle, {}); }
    explicit operator bool() const { return static_cast<bool>(_handle); }

    // Awaiting a routine from another routine runs it to completion before going on.
    auto operator co_await() && {
        struct Awaiter {
            Handle child;
            bool await_ready() const noexcept { return !child || child.done(); }
            void await_suspend(Handle parent) noexcept {
                parent.promise().wait = WaitState{};
                parent.promise().wait.kind = WaitState::Kind::Child;
                parent.promise().child = child;
                parent.promise().childStarted = false;
                child.promise().parent = parent;
            }
            void await_resume() const noexcept {}
        };
        return Awaiter{_handle};
    }

  private:
    Handle _handle;
};

namespace Wait {

struct Awaitable {
    WaitState state;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}
};

// Seconds of scaled game time: frozen while the time scale is 0.
Awaitable Seconds(float seconds);
// Seconds of real time, whatever the time scale.
Awaitable RealSeconds(float seconds);
Awaitable NextFrame();
// Resumes after this frame has been rendered.
Awaitable EndOfFrame();
// Tested once per frame, from the next frame on.
Awaitable Until(std::function<bool()> condition);

}  // namespace Wait

struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Runs every started routine; owned by the engine.
class RoutineScheduler {
  public:
    enum class Stage { Update, EndOfFrame };

    ~RoutineScheduler();
    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component& owner);
    bool IsRunning(RoutineHandle handle) const;
    void Advance(Stage stage, uint64_t frame, float deltaTime, float unscaledDeltaTime);
    // Resumes now the routines whose awaited Completion has settled.
    void ResumeSettled();
    size_t Count() const;
    // Ends every routine (engine shutdown).
    void Clear();

  private:
    struct Entry {
        uint64_t id;
        Ref<Component> owner;
        ObjectId ownerId;
        Routine::Handle root;
        bool stopped = false;
        bool running = false;
    };
    // Held while routines or their wait conditions run: stops and starts made meanwhile are
    // only marked, and the entries are swept when the outermost guard ends.
    class Guard;

    void Drive(size_t index, bool starting);
    bool Ready(WaitState& wait, Stage stage) const;
    static Routine::Handle Leaf(Routine::Handle root);
    void Sweep();

    std::deque<Entry> _entries;
    uint64_t _nextId = 1;
    Stage _stage = Stage::Update;
    uint64_t _frame = 0;
    float _dt = 0, _unscaledDt = 0;
    int _depth = 0;
};

}  // namespace engine
