/*
 * Finds how far the camera must stand for the book area to fit both ways, and the pixel scale and
 * centre that ToScreen uses.
 */
#include "game/cosmetics/BookCamera.h"

#include <algorithm>
#include <cmath>

using namespace engine;

BookCamera BookCamera::Place(PixelSize screen) {
    BookCamera camera;
    if (screen.width <= 0 || screen.height <= 0) return camera;
    const float a = std::tan(FIELD_OF_VIEW * Deg2Rad / 2);
    const float aspect = static_cast<float>(screen.width) / screen.height;
    // The larger distance wins. On a 1080 by 1920 screen the width asks for about 43.1 units and
    // the height for 34.6, so the width decides.
    camera.distance = std::max(BOOK_AREA.x / 2 / a / aspect, BOOK_AREA.y / 2 / a);
    camera.pixelsPerUnit = screen.height / (2 * camera.distance * a);
    camera.center = {screen.width / 2.f, screen.height / 2.f};
    return camera;
}
