#pragma once

#include <optional>
#include <vector>

namespace engine {
class KeyValueStore;
}

namespace app {

struct WindowRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool operator==(const WindowRect&) const = default;
};

// The window as the player left it: its last rectangle out of fullscreen, and whether it was
// fullscreen.
struct WindowPlacement {
    WindowRect rect;
    bool fullscreen = false;

    bool operator==(const WindowPlacement&) const = default;
};

// Nothing when the store holds no placement or one with a size no window can have.
std::optional<WindowPlacement> LoadWindowPlacement(engine::KeyValueStore& store);
void SaveWindowPlacement(engine::KeyValueStore& store, const WindowPlacement& placement);

// A window of the given size in the middle of the display.
WindowRect CentredOn(const WindowRect& display, int width, int height);

// Keeps a remembered rectangle on the display that holds its centre; one whose centre is on no
// display any more (a screen unplugged) goes to the middle of the first. A rectangle larger
// than its display shrinks to fit with its proportions kept, then moves fully onto it.
WindowRect FitOnDisplays(const WindowRect& rect, const std::vector<WindowRect>& displays);

}  // namespace app
