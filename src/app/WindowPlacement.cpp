/*
 * Stores a window's rectangle and fullscreen flag as five integers, reads them back, and works out
 * where a rectangle belongs on the displays at hand. Loading checks the size but knows nothing of
 * displays, so a loaded rectangle may lie off screen until FitOnDisplays has placed it. The
 * geometry functions keep no state and touch no store.
 */
#include "app/WindowPlacement.h"

#include <algorithm>
#include <cmath>

#include "platform/store/KeyValueStore.h"

namespace app {
namespace {

constexpr const char* X_KEY = "WindowX";
constexpr const char* Y_KEY = "WindowY";
constexpr const char* WIDTH_KEY = "WindowWidth";
constexpr const char* HEIGHT_KEY = "WindowHeight";
constexpr const char* FULLSCREEN_KEY = "WindowFullscreen";

// Larger than any display; a bigger number is a damaged record.
constexpr int MAX_SIDE = 16384;

// The right and bottom edges are exclusive, so with displays starting at x 0 and 1920, a point at
// 1920 belongs to the second alone.
bool Contains(const WindowRect& display, int x, int y) {
    return x >= display.x && x < display.x + display.width && y >= display.y &&
           y < display.y + display.height;
}

// The tighter side sets the scale: 3840x1200 on a 1920x1080 display takes min(0.5, 0.9) and
// becomes 1920x600.
WindowRect ShrunkToFit(WindowRect rect, const WindowRect& display) {
    if (rect.width <= display.width && rect.height <= display.height) return rect;
    const double scale = std::min(static_cast<double>(display.width) / rect.width,
                                  static_cast<double>(display.height) / rect.height);
    // Rounding down keeps the side within the display; the minimum of 1 stops a very thin
    // rectangle from vanishing.
    rect.width = std::max(1, static_cast<int>(std::floor(rect.width * scale)));
    rect.height = std::max(1, static_cast<int>(std::floor(rect.height * scale)));
    return rect;
}

}  // namespace

std::optional<WindowPlacement> LoadWindowPlacement(engine::KeyValueStore& store) {
    if (!store.HasKey(WIDTH_KEY) || !store.HasKey(HEIGHT_KEY)) return std::nullopt;
    WindowPlacement placement;
    placement.rect = {store.GetInt(X_KEY), store.GetInt(Y_KEY), store.GetInt(WIDTH_KEY),
                      store.GetInt(HEIGHT_KEY)};
    placement.fullscreen = store.GetInt(FULLSCREEN_KEY) != 0;
    const auto sane = [](int side) { return side > 0 && side <= MAX_SIDE; };
    // The position goes unchecked, since a display left of or above the origin gives negative
    // coordinates.
    if (!sane(placement.rect.width) || !sane(placement.rect.height)) return std::nullopt;
    return placement;
}

void SaveWindowPlacement(engine::KeyValueStore& store, const WindowPlacement& placement) {
    store.SetInt(X_KEY, placement.rect.x);
    store.SetInt(Y_KEY, placement.rect.y);
    store.SetInt(WIDTH_KEY, placement.rect.width);
    store.SetInt(HEIGHT_KEY, placement.rect.height);
    store.SetInt(FULLSCREEN_KEY, placement.fullscreen ? 1 : 0);
}

WindowRect CentredOn(const WindowRect& display, int width, int height) {
    return {display.x + (display.width - width) / 2, display.y + (display.height - height) / 2,
            width, height};
}

WindowRect FitOnDisplays(const WindowRect& rect, const std::vector<WindowRect>& displays) {
    if (displays.empty()) return rect;
    const int centreX = rect.x + rect.width / 2;
    const int centreY = rect.y + rect.height / 2;
    const auto home = std::find_if(displays.begin(), displays.end(), [&](const WindowRect& d) {
        return Contains(d, centreX, centreY);
    });
    if (home == displays.end()) {
        const WindowRect size = ShrunkToFit(rect, displays.front());
        return CentredOn(displays.front(), size.width, size.height);
    }
    WindowRect fitted = ShrunkToFit(rect, *home);
    // Clamping needs a lower bound no greater than the upper one, which the shrink above ensures.
    // At x 1500, a window 800 wide on a display spanning 0 to 1920 moves to 1120.
    fitted.x = std::clamp(fitted.x, home->x, home->x + home->width - fitted.width);
    fitted.y = std::clamp(fitted.y, home->y, home->y + home->height - fitted.height);
    return fitted;
}

}  // namespace app
