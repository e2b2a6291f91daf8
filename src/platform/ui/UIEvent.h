#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Identifies one listener so it can be removed again.
struct ListenerId {
    uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    bool operator==(const ListenerId&) const = default;
};

// A list of callbacks raised in the order they were added. Listeners added while raising wait
// for the next raise; listeners removed while raising are skipped.
template <class... Args>
class UIEvent {
  public:
    ListenerId AddListener(std::function<void(Args...)> callback) {
        _listeners.push_back({++_nextId, std::move(callback)});
        return {_nextId};
    }
    void RemoveListener(ListenerId id) {
        for (auto& l : _listeners)
            if (l.id == id.value) l.callback = nullptr;
        if (_raising == 0) Compact();
    }
    void RemoveAllListeners() {
        for (auto& l : _listeners) l.callback = nullptr;
        if (_raising == 0) Compact();
    }
    size_t ListenerCount() const {
        size_t n = 0;
        for (auto& l : _listeners) n += l.callback ? 1 : 0;
        return n;
    }
    void Invoke(Args... args) {
        ++_raising;
        const size_t count = _listeners.size();
        for (size_t i = 0; i < count; ++i) {
            if (!_listeners[i].callback) continue;
            auto callback = _listeners[i].callback;  // may remove itself while running
            callback(args...);
        }
        if (--_raising == 0) Compact();
    }

  private:
    struct Listener {
        uint64_t id;
        std::function<void(Args...)> callback;
    };
    void Compact() {
        std::erase_if(_listeners, [](const Listener& l) { return !l.callback; });
    }

    std::vector<Listener> _listeners;
    uint64_t _nextId = 0;
    int _raising = 0;
};

}  // namespace engine
