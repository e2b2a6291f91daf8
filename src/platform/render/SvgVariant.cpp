#include "platform/render/SvgVariant.h"

#include <fmt/format.h>

#include <cmath>

namespace engine {

PixelSize RasterBounds(const RasterVariant& v) {
    if (v.rotation == 0) return v.size;
    const float c = std::fabs(std::cos(v.rotation * Deg2Rad));
    const float s = std::fabs(std::sin(v.rotation * Deg2Rad));
    const float w = static_cast<float>(v.size.width), h = static_cast<float>(v.size.height);
    // A hair below the next pixel stays in this one, so 90° turns swap sizes exactly.
    return {static_cast<int>(std::ceil(w * c + h * s - 1e-3f)),
            static_cast<int>(std::ceil(w * s + h * c - 1e-3f))};
}

std::string SvgVariantText(std::string_view svg, Rect box, const RasterVariant& v) {
    const size_t tag = svg.find("<svg");
    size_t open = tag == std::string_view::npos ? tag : svg.find('>', tag);
    const size_t end = svg.rfind("</svg>");
    if (open == std::string_view::npos || end == std::string_view::npos || end < open ||
        box.width <= 0 || box.height <= 0)
        return std::string(svg);
    const PixelSize bounds = RasterBounds(v);
    const float sx = (v.flipX ? -1.f : 1.f) * v.size.width / box.width;
    const float sy = (v.flipY ? -1.f : 1.f) * v.size.height / box.height;
    const Vec2 centre = box.Center();
    // Attributes added after the art's own win; the art is then placed, turned and scaled
    // about its centre into the middle of the raster.
    std::string out(svg.substr(0, open));
    out += fmt::format(
        " width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\" preserveAspectRatio=\"none\">"
        "<g transform=\"translate({2} {3}) rotate({4}) scale({5} {6}) translate({7} {8})\">",
        bounds.width, bounds.height, bounds.width / 2.f, bounds.height / 2.f, v.rotation, sx, sy,
        -centre.x, -centre.y);
    out += svg.substr(open + 1, end - open - 1);
    out += "</g></svg>";
    return out;
}

}  // namespace engine
