#include "platform/input/Input.h"

#include <algorithm>
#include <cstring>

#include "platform/log/Log.h"

namespace engine {

Input& Input::Current() {
    return Engine::Current().GetOrAddSystem<Input>();
}

void Input::Push(const Event& event) {
    if (_count == QUEUE_CAPACITY) {
        LogWarning("input queue full; event dropped");
        return;
    }
    _queue[(_head + _count) % QUEUE_CAPACITY] = event;
    ++_count;
}

void Input::InjectText(std::string_view utf8) {
    Input& input = Current();
    // Split into queue events on character boundaries.
    while (!utf8.empty()) {
        const size_t most = std::min(utf8.size(), Event{}.text.size());
        size_t n = most;
        while (n < utf8.size() && n > 0 && (static_cast<uint8_t>(utf8[n]) & 0xC0) == 0x80) --n;
        // A run of continuation bytes longer than an event holds no boundary: cut it anywhere.
        if (n == 0) n = most;
        Event event{Kind::Text};
        std::memcpy(event.text.data(), utf8.data(), n);
        event.textLength = static_cast<uint8_t>(n);
        input.Push(event);
        utf8.remove_prefix(n);
    }
}

bool Input::Apply(const Event& event) {
    switch (event.kind) {
        case Kind::Down:
            if (_releasedThisFrame) return false;
            _position = event.position;
            if (!_held) _pressedThisFrame = true;
            _held = true;
            return true;
        case Kind::Up:
            if (_pressedThisFrame) return false;
            _position = event.position;
            if (_held) _releasedThisFrame = true;
            _held = false;
            return true;
        case Kind::Move:
            // Wait for the next frame when the press or release was already seen this frame,
            // so the frame reads the position it happened at.
            if (_pressedThisFrame || _releasedThisFrame) return false;
            _position = event.position;
            return true;
        case Kind::KeyDown:
        case Kind::KeyUp: {
            KeyFlags& key = _keys[static_cast<size_t>(event.key)];
            const bool down = event.kind == Kind::KeyDown;
            if (down ? key.up : key.down) return false;
            if (down && !key.held) key.down = true;
            if (!down && key.held) key.up = true;
            key.held = down;
            return true;
        }
        case Kind::Text: {
            const size_t n = std::min<size_t>(event.textLength, TEXT_CAPACITY - _textLength);
            std::memcpy(_text.data() + _textLength, event.text.data(), n);
            _textLength += n;
            return true;
        }
    }
    return true;
}

void Input::OnInput() {
    _pressedThisFrame = _releasedThisFrame = false;
    for (KeyFlags& key : _keys) key.down = key.up = false;
    _textLength = 0;
    while (_count > 0 && Apply(_queue[_head])) {
        _head = (_head + 1) % QUEUE_CAPACITY;
        --_count;
    }
}

}  // namespace engine
