/*
 * Answers texture, clip and target calls from bookkeeping alone: a map from id to size, a stack of
 * clips and the bound target. Loaders check their input and register just its size, with 0 as the
 * id for failure. Binding a target changes what an empty clip stack and a pixel read refer to.
 */
#include "platform/render/NullRenderer.h"

#include <SDL.h>

#include <algorithm>

#include "platform/log/Log.h"
#include "platform/render/ImageFile.h"

namespace engine {

// Ids count up from 1 and are not handed out again after a texture is destroyed, so 0 stays free
// to mean no texture.
TextureId NullRenderer::Add(PixelSize size) {
    const TextureId id = _next++;
    _textures[id] = size;
    return id;
}

TextureId NullRenderer::LoadSvg(std::string_view svg, PixelSize size, Color) {
    if (!SvgViewBox(svg) || size.width <= 0 || size.height <= 0) {
        LogWarning("not an SVG with a size, or an empty size {}x{}", size.width, size.height);
        return 0;
    }
    return Add(size);
}

TextureId NullRenderer::LoadPng(const std::string& path) {
    const auto size = ReadPngSize(path);
    if (!size) {
        LogWarning("cannot read PNG {}", path);
        return 0;
    }
    return Add(*size);
}

TextureId NullRenderer::CreateTexture(PixelSize size, std::span<const uint8_t> rgba) {
    if (size.width <= 0 || size.height <= 0 ||
        rgba.size() < static_cast<size_t>(size.width) * size.height * 4) {
        LogWarning("texture pixels do not fill {}x{}", size.width, size.height);
        return 0;
    }
    return Add(size);
}

TextureId NullRenderer::CreateTexture(SDL_Surface* surface) {
    if (!surface) return 0;
    return Add({surface->w, surface->h});
}

PixelSize NullRenderer::TextureSize(TextureId texture) const {
    auto it = _textures.find(texture);
    return it == _textures.end() ? PixelSize{} : it->second;
}

Rect NullRenderer::CurrentClip() const {
    if (!_clips.empty()) return _clips.back();
    const PixelSize size = _target ? TextureSize(_target) : _output;
    return {0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
}

// Stores the rectangle already cut to the clip in force, so the top of the stack is the whole
// answer. On a 540 wide output, a clip at x 500 of width 100 becomes 40 wide; one wholly outside
// gets zero width or height, not a negative one.
void NullRenderer::PushClip(Rect rect) {
    const Rect outer = CurrentClip();
    const float x0 = std::max(rect.x, outer.x), y0 = std::max(rect.y, outer.y);
    const float x1 = std::min(rect.x + rect.width, outer.x + outer.width);
    const float y1 = std::min(rect.y + rect.height, outer.y + outer.height);
    _clips.push_back({x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)});
}

void NullRenderer::PopClip() {
    if (!_clips.empty()) _clips.pop_back();
}

TextureId NullRenderer::CreateRenderTarget(PixelSize size) {
    if (size.width <= 0 || size.height <= 0) return 0;
    return Add(size);
}

// An unknown id binds the output, as 0 does. Clips belong to the target they were pushed on, so
// switching drops them all.
void NullRenderer::SetRenderTarget(TextureId target) {
    _target = _textures.count(target) ? target : 0;
    _clips.clear();
}

// Gives a zeroed buffer of the bound target's size, or the output's when none is bound.
PixelBuffer NullRenderer::ReadPixels() {
    const PixelSize size = _target ? TextureSize(_target) : _output;
    PixelBuffer image{size.width, size.height, {}};
    image.rgba.assign(static_cast<size_t>(size.width) * size.height * 4, 0);
    return image;
}

}  // namespace engine
