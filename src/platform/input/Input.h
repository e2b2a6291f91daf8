#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Engine.h"
#include "platform/math/Math.h"

namespace engine {

// Undo, Redo and Save are the platform's shortcuts for them (Ctrl+Z, Ctrl+Y, Ctrl+S).
enum class Key { Left, Right, Up, Down, Escape, Enter, Backspace, Delete, Undo, Redo, Save };

// One pointer (the mouse, or a single finger) and a few keys, as seen by this frame. Events are
// queued by the window loop or a test and applied at the start of the next frame; a press and its
// release queued for the same frame are split over two frames, so a quick tap still reads as
// pressed in one frame and released in the next. Positions are in the renderer's pixels (origin
// top-left, y down). Nothing here allocates after construction.
class Input final : public EngineSystem {
  public:
    static constexpr size_t QUEUE_CAPACITY = 256;
    static constexpr size_t TEXT_CAPACITY = 128;

    // The input system of the running engine (created on first use).
    static Input& Current();

    static bool GetPointerDown() { return Current()._pressedThisFrame; }
    static bool GetPointer() { return Current()._held; }
    static bool GetPointerUp() { return Current()._releasedThisFrame; }
    static Vec2 PointerPosition() { return Current()._position; }
    // 1 while the pointer is held, else 0.
    static int TouchCount() { return Current()._held ? 1 : 0; }
    static bool GetKeyDown(Key key) { return Current().KeyState(key).down; }
    static bool GetKey(Key key) { return Current().KeyState(key).held; }
    static bool GetKeyUp(Key key) { return Current().KeyState(key).up; }
    // Text typed this frame (UTF-8).
    static std::string_view InputString() { return Current().Text(); }

    // Events, queued for the next frame.
    static void InjectPointerDown(Vec2 position) { Current().Push({Kind::Down, position}); }
    static void InjectPointerMove(Vec2 position) { Current().Push({Kind::Move, position}); }
    static void InjectPointerUp(Vec2 position) { Current().Push({Kind::Up, position}); }
    static void InjectKeyDown(Key key) { Current().Push({Kind::KeyDown, {}, key}); }
    static void InjectKeyUp(Key key) { Current().Push({Kind::KeyUp, {}, key}); }
    static void InjectText(std::string_view utf8);
    // Events still waiting for a frame: a long paste takes several.
    static size_t QueuedEvents() { return Current()._count; }

    void OnInput() override;

  private:
    enum class Kind : uint8_t { Down, Move, Up, KeyDown, KeyUp, Text };
    struct Event {
        Kind kind;
        Vec2 position{};
        Key key = Key::Left;
        uint8_t textLength = 0;
        std::array<char, 16> text{};
    };
    struct KeyFlags {
        bool held = false, down = false, up = false;
    };
    static constexpr size_t KEY_COUNT = 11;

    void Push(const Event& event);
    // Applies the event unless it would undo a change already made this frame.
    bool Apply(const Event& event);
    const KeyFlags& KeyState(Key key) const { return _keys[static_cast<size_t>(key)]; }
    std::string_view Text() const { return {_text.data(), _textLength}; }

    std::array<Event, QUEUE_CAPACITY> _queue{};
    size_t _head = 0, _count = 0;
    bool _held = false, _pressedThisFrame = false, _releasedThisFrame = false;
    Vec2 _position{};
    std::array<KeyFlags, KEY_COUNT> _keys{};
    std::array<char, TEXT_CAPACITY> _text{};
    size_t _textLength = 0;
};

}  // namespace engine
