#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/Renderer.h"

namespace engine {

// The art area of an SVG: its viewBox, else 0, 0 and its width and height; nothing when it has
// neither.
std::optional<Rect> SvgViewBox(std::string_view svg);
// The size written in a PNG's header, without decoding the pixels.
std::optional<PixelSize> PngSize(std::string_view bytes);
std::optional<PixelSize> ReadPngSize(const std::string& path);

// Writes the pixels as a PNG; logs one line and returns false on failure.
bool SavePng(const PixelBuffer& image, const std::string& path);
// Any image SDL_image reads, as RGBA pixels.
std::optional<PixelBuffer> LoadImageFile(const std::string& path);

}  // namespace engine
