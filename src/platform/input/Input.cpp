#include "platform/input/Input.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/log/Log.h"

namespace engine {

namespace {

constexpr std::string_view REPLACEMENT = "\xEF\xBF\xBD";  // U+FFFD

// The length of the well-formed UTF-8 character at the start of `text`, or 0 when it is not one
// (a stray continuation byte, a cut or overlong sequence, a surrogate, past U+10FFFF).
size_t CharacterLength(std::string_view text) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t lead = byte(0);
    const size_t n = lead < 0x80   ? 1
                     : lead < 0xC2 ? 0
                     : lead < 0xE0 ? 2
                     : lead < 0xF0 ? 3
                     : lead < 0xF5 ? 4
                                   : 0;
    if (n == 0 || n > text.size()) return 0;
    for (size_t i = 1; i < n; ++i)
        if ((byte(i) & 0xC0) != 0x80) return 0;
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) >= 0xA0) ||
        (lead == 0xF0 && byte(1) < 0x90) || (lead == 0xF4 && byte(1) >= 0x90))
        return 0;
    return n;
}

// Typed text comes from outside: every byte that starts no well-formed character becomes U+FFFD.
std::string WellFormed(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const size_t n = CharacterLength(text);
        out += n ? text.substr(0, n) : REPLACEMENT;
        text.remove_prefix(n ? n : 1);
    }
    return out;
}

}  // namespace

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

void Input::InjectText(std::string_view typed) {
    Input& input = Current();
    const std::string text = WellFormed(typed);
    std::string_view utf8 = text;
    // Split into queue events on character boundaries; well-formed text always has one.
    while (!utf8.empty()) {
        size_t n = std::min(utf8.size(), Event{}.text.size());
        while (n < utf8.size() && (static_cast<uint8_t>(utf8[n]) & 0xC0) == 0x80) --n;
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
            // A field reads a frame's keys before its text, so a key pressed after text waits
            // for the next frame: "ab", Backspace leaves "a", and Enter keeps what came before.
            if (down && _textLength > 0) return false;
            if (down && !key.held) key.down = true;
            if (!down && key.held) key.up = true;
            key.held = down;
            return true;
        }
        case Kind::Text:
            // Text past a frame's room waits for the next frame, never cut inside a character.
            if (event.textLength > TEXT_CAPACITY - _textLength) return false;
            std::memcpy(_text.data() + _textLength, event.text.data(), event.textLength);
            _textLength += event.textLength;
            return true;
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
