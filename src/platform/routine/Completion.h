#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "platform/routine/Routine.h"

namespace engine {

// Set once, when a Completion is completed or cancelled; awaiting routines watch it.
struct CompletionFlag {
    bool settled = false;
};

namespace Detail {
void AwaitCompletion(Routine::Handle routine, std::shared_ptr<const CompletionFlag> flag);
// Marks the flag settled and resumes, inside this call, every routine awaiting it.
void Settle(CompletionFlag& flag);
}  // namespace Detail

// A one-shot answer that a routine can await: a popup's choice, the end of a tween, the next
// raise of a signal. Complete or Cancel resumes the awaiting routines inside the call, where a
// callback would have run, so straight-line code keeps the order and the delays of the
// callbacks it replaces. Copies share one answer; only the first Complete or Cancel counts.
//
//   std::optional<int> choice = co_await popup.Answer();  // empty: cancelled
template <class T = void>
class Completion {
  public:
    Completion() : _state(std::make_shared<State>()) {}

    void Complete(T value) {
        if (_state->settled) return;
        _state->value = std::move(value);
        Detail::Settle(*_state);
    }
    void Cancel() {
        if (!_state->settled) Detail::Settle(*_state);
    }
    bool Settled() const { return _state->settled; }
    const std::optional<T>& Value() const { return _state->value; }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->settled; }
            void await_suspend(Routine::Handle h) { Detail::AwaitCompletion(h, state); }
            std::optional<T> await_resume() const { return state->value; }
        };
        return Awaiter{_state};
    }

  private:
    struct State : CompletionFlag {
        std::optional<T> value;
    };
    std::shared_ptr<State> _state;
};

// Awaiting gives true when completed, false when cancelled.
template <>
class Completion<void> {
  public:
    Completion() : _state(std::make_shared<State>()) {}

    void Complete() {
        if (_state->settled) return;
        _state->completed = true;
        Detail::Settle(*_state);
    }
    void Cancel() {
        if (!_state->settled) Detail::Settle(*_state);
    }
    bool Settled() const { return _state->settled; }
    bool Completed() const { return _state->completed; }

    auto operator co_await() const {
        struct Awaiter {
            std::shared_ptr<State> state;
            bool await_ready() const noexcept { return state->settled; }
            void await_suspend(Routine::Handle h) { Detail::AwaitCompletion(h, state); }
            bool await_resume() const { return state->completed; }
        };
        return Awaiter{_state};
    }

  private:
    struct State : CompletionFlag {
        bool completed = false;
    };
    std::shared_ptr<State> _state;
};

}  // namespace engine
