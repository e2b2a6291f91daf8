#pragma once

#include <string>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

// A sprite's picture as it is drawn, baked into its raster: the size before turning, a turn in
// degrees clockwise on screen, mirroring and a tint. Drawn as it is, a baked raster needs no
// turning, mirroring or tinting by the renderer: vector-sharp and cheap on a software renderer.
struct RasterVariant {
    PixelSize size{};
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;
    Color tint = Color::White();
    bool operator==(const RasterVariant&) const = default;

    // Turned or mirrored: the art itself is transformed, not just sized and tinted.
    bool Transforms() const { return rotation != 0 || flipX || flipY; }
};

// Pixel size of the variant's raster: the bounds of the turned rectangle.
PixelSize RasterBounds(const RasterVariant& variant);

// SVG text drawing the art as the variant, filling RasterBounds(variant); the tint is left to
// the renderer's LoadSvg. The art's viewBox is `box` (SvgViewBox of the text).
std::string SvgVariantText(std::string_view svg, Rect box, const RasterVariant& variant);

}  // namespace engine
