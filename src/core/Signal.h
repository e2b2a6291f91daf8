#pragma once

#include <concepts>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/object/Object.h"
#include "platform/object/OwnerScope.h"
#include "platform/routine/Completion.h"

// Identity of a handler, used to remove it again: the receiving object and the operation.
// An engine object is known by its generational id, so a new object that happens to reuse a
// destroyed one's memory never matches the old subscriptions.
struct HandlerKey {
    uint64_t receiver = 0;
    bool receiverIsObject = false;
    std::string operation;

    bool operator==(const HandlerKey&) const = default;
};

// A subscribable callback with an identity. Three ways to make one:
//   {this, &StageManager::OnMerge}      a member function: identity (receiver, member function)
//   {&FreeFunction}                     a free or static function: identity (function)
//   {this, "UpdateSetting", lambda}     any callable, named: identity (receiver, name)
// Removing needs a handler with the same identity, e.g. `Remove({this, "UpdateSetting"})`.
// When the receiver is an engine object the handler holds a handle to it and does nothing once
// that object has been destroyed, so a subscriber that forgot to unsubscribe cannot be called
// on a dead object; it still counts as subscribed until it is removed.
template <class... Args>
class Handler {
  public:
    using Function = std::function<void(Args...)>;

    template <class R, class C>
    requires std::derived_from<R, C> Handler(R* receiver, void (C::*method)(Args...))
        : Handler(Identity{}, receiver, OperationBytes(method),
                  [receiver, method](Args... args) { (receiver->*method)(args...); }) {}
    template <class R, class C>
    requires std::derived_from<R, C> Handler(R* receiver, void (C::*method)(Args...) const)
        : Handler(Identity{}, receiver, OperationBytes(method),
                  [receiver, method](Args... args) { (receiver->*method)(args...); }) {}
    Handler(void (*function)(Args...))
        : _key{0, false, OperationBytes(function)}, _function(function) {}
    template <class R>
    Handler(R* receiver, std::string_view name, Function function = {})
        : Handler(Identity{}, receiver, "name:" + std::string(name), std::move(function)) {}

    const HandlerKey& Key() const { return _key; }

    // Runs as its receiver's code: what it makes belongs to the receiver.
    void operator()(Args... args) const {
        if (!_function) return;
        if (!_watchesOwner) return _function(args...);
        if (!_owner) return;
        engine::OwnerScope scope(_owner);
        _function(args...);
    }

  private:
    struct Identity {};

    template <class R>
    Handler(Identity, R* receiver, std::string operation, Function function)
        : _function(std::move(function)) {
        _key.operation = std::move(operation);
        if constexpr (std::derived_from<R, engine::Object>) {
            const engine::ObjectId id = receiver ? receiver->Id() : engine::ObjectId{};
            _key.receiver = (uint64_t{id.index} << 32) | id.generation;
            _key.receiverIsObject = true;
            _owner = engine::Ref<engine::Object>(receiver);
            _watchesOwner = true;
        } else {
            _key.receiver = reinterpret_cast<uintptr_t>(receiver);
        }
    }

    template <class P>
    static std::string OperationBytes(P pointer) {
        std::string bytes(sizeof pointer, '\0');
        std::memcpy(bytes.data(), &pointer, sizeof pointer);
        return bytes;
    }

    HandlerKey _key;
    engine::Ref<engine::Object> _owner;
    bool _watchesOwner = false;
    Function _function;
};

// An ordered list of handlers. Raising calls a snapshot taken when the raise begins, in
// subscription order: handlers added or removed meanwhile (also by a handler itself) only
// change later raises, and a raise from inside a handler runs to its end first.
namespace SignalDetail {
template <class... Args>
struct Raised {
    using Type = std::tuple<std::decay_t<Args>...>;
};
template <>
struct Raised<> {
    using Type = void;
};
template <class A>
struct Raised<A> {
    using Type = std::decay_t<A>;
};
}  // namespace SignalDetail

template <class... Args>
class Signal {
  public:
    // What the next raise carries: nothing, its one argument, or a tuple of them.
    using Raised = engine::Completion<typename SignalDetail::Raised<Args...>::Type>;

    void Add(Handler<Args...> handler) { _handlers.push_back(std::move(handler)); }

    // Removes the most recent subscription with the same identity; nothing if there is none.
    void Remove(const Handler<Args...>& handler) {
        for (auto it = _handlers.rbegin(); it != _handlers.rend(); ++it) {
            if (it->Key() == handler.Key()) {
                _handlers.erase(std::next(it).base());
                return;
            }
        }
    }

    void Raise(Args... args) const {
        if (_handlers.empty()) return;
        const std::vector<Handler<Args...>> snapshot = _handlers;
        for (const auto& handler : snapshot) handler(args...);
    }

    size_t Count() const { return _handlers.size(); }

    // The next raise, for a routine to await: `bool won = *co_await OnWinLose.Next();`. It
    // completes in the raise, in its subscription turn, and then unsubscribes.
    Raised Next() {
        Raised next;
        const std::string name = "next:" + std::to_string(++_nextSerial);
        Add(Handler<Args...>(this, name, [this, next, name](Args... args) mutable {
            Remove(Handler<Args...>(this, name));
            if constexpr (sizeof...(Args) == 0)
                next.Complete();
            else if constexpr (sizeof...(Args) == 1)
                next.Complete(args...);
            else
                next.Complete(std::make_tuple(args...));
        }));
        return next;
    }

  private:
    std::vector<Handler<Args...>> _handlers;
    uint64_t _nextSerial = 0;
};
