#include "platform/render/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log/Log.h"
#include "platform/render/ImageFile.h"

namespace engine {
namespace {

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(Clamp01(v) * 255.f));
}

SDL_Color ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

SDL_Texture* Prepare(SDL_Texture* texture) {
    if (texture) {
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    }
    return texture;
}

// The four corners of a quad after its rotation about the pivot, clockwise from top-left.
void Corners(const Quad& q, SDL_FPoint out[4]) {
    const Vec2 half = q.size / 2;
    const Vec2 pivot{q.center.x - half.x + q.pivot.x * q.size.x,
                     q.center.y - half.y + q.pivot.y * q.size.y};
    const float c = std::cos(q.rotation * Deg2Rad), s = std::sin(q.rotation * Deg2Rad);
    const Vec2 local[4] = {
        {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = q.center + local[i] - pivot;
        out[i] = {pivot.x + p.x * c - p.y * s, pivot.y + p.x * s + p.y * c};
    }
}

// The SVG with its root told to fill exactly that many pixels: SDL_image keeps the aspect of
// the art, which would leave a stretched sprite blurred by scaling. Attributes added last win.
std::string StretchedTo(std::string_view svg, PixelSize size) {
    const size_t tag = svg.find("<svg");
    size_t close = tag == std::string_view::npos ? tag : svg.find('>', tag);
    if (close == std::string_view::npos) return std::string(svg);
    if (svg[close - 1] == '/') --close;
    std::string out(svg.substr(0, close));
    out += fmt::format(" width=\"{}\" height=\"{}\" preserveAspectRatio=\"none\"", size.width,
                       size.height);
    out += svg.substr(close);
    return out;
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : _renderer(renderer), _surface(surface) {
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderer> SdlRenderer::ForWindow(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    if (!renderer) {
        LogError("cannot create the window's renderer: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::Software(PixelSize size) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        LogError("cannot create the software renderer: {}", SDL_GetError());
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(renderer, surface));
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, texture] : _textures) SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

void SdlRenderer::SetVSync(bool vsync) {
    SDL_RenderSetVSync(_renderer, vsync ? 1 : 0);
}

PixelSize SdlRenderer::OutputSize() const {
    PixelSize size;
    SDL_Texture* current = SDL_GetRenderTarget(_renderer);
    SDL_SetRenderTarget(_renderer, nullptr);
    SDL_GetRendererOutputSize(_renderer, &size.width, &size.height);
    if (current) SDL_SetRenderTarget(_renderer, current);
    return size;
}

void SdlRenderer::Clear(Color color) {
    const SDL_Color c = ToSdl(color);
    SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(_renderer);
}

void SdlRenderer::Present() {
    SDL_RenderPresent(_renderer);
}

TextureId SdlRenderer::Adopt(SDL_Texture* texture) {
    if (!texture) {
        LogWarning("cannot create a texture: {}", SDL_GetError());
        return 0;
    }
    const TextureId id = _next++;
    _textures[id] = Prepare(texture);
    return id;
}

SDL_Texture* SdlRenderer::Find(TextureId texture) const {
    auto it = _textures.find(texture);
    return it == _textures.end() ? nullptr : it->second;
}

TextureId SdlRenderer::LoadSvg(std::string_view svg, PixelSize size) {
    // SDL_image leaks what it parsed from an SVG without a size, so such text stops here.
    if (!SvgSize(svg) || size.width <= 0 || size.height <= 0) {
        LogWarning("not an SVG with a size, or an empty size {}x{}", size.width, size.height);
        return 0;
    }
    const std::string sized = StretchedTo(svg, size);
    SDL_RWops* rw = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    SDL_Surface* surface = rw ? IMG_LoadSizedSVG_RW(rw, size.width, size.height) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!surface) {
        LogWarning("cannot rasterise SVG at {}x{}: {}", size.width, size.height, IMG_GetError());
        return 0;
    }
    const TextureId id = CreateTexture(surface);
    SDL_FreeSurface(surface);
    return id;
}

TextureId SdlRenderer::LoadPng(const std::string& path) {
    SDL_Texture* texture = IMG_LoadTexture(_renderer, path.c_str());
    if (!texture) {
        LogWarning("cannot read PNG {}: {}", path, IMG_GetError());
        return 0;
    }
    return Adopt(texture);
}

TextureId SdlRenderer::CreateTexture(PixelSize size, std::span<const uint8_t> rgba) {
    if (size.width <= 0 || size.height <= 0 ||
        rgba.size() < static_cast<size_t>(size.width) * size.height * 4) {
        LogWarning("texture pixels do not fill {}x{}", size.width, size.height);
        return 0;
    }
    SDL_Texture* texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    if (texture) SDL_UpdateTexture(texture, nullptr, rgba.data(), size.width * 4);
    return Adopt(texture);
}

TextureId SdlRenderer::CreateTexture(SDL_Surface* surface) {
    if (!surface) return 0;
    return Adopt(SDL_CreateTextureFromSurface(_renderer, surface));
}

void SdlRenderer::DestroyTexture(TextureId texture) {
    auto it = _textures.find(texture);
    if (it == _textures.end()) return;
    if (texture == _target) SetRenderTarget(0);
    SDL_DestroyTexture(it->second);
    _textures.erase(it);
}

PixelSize SdlRenderer::TextureSize(TextureId texture) const {
    PixelSize size;
    if (SDL_Texture* t = Find(texture))
        SDL_QueryTexture(t, nullptr, nullptr, &size.width, &size.height);
    return size;
}

void SdlRenderer::DrawQuad(const Quad& quad) {
    if (quad.size.x <= 0 || quad.size.y <= 0 || quad.tint.a <= 0) return;
    if (!quad.texture) return FillQuad(quad);
    SDL_Texture* texture = Find(quad.texture);
    if (!texture) return;
    const SDL_Color tint = ToSdl(quad.tint);
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(texture, tint.a);
    const SDL_Rect source{static_cast<int>(quad.source.x), static_cast<int>(quad.source.y),
                          static_cast<int>(quad.source.width),
                          static_cast<int>(quad.source.height)};
    const SDL_Rect* src = source.w > 0 && source.h > 0 ? &source : nullptr;
    const SDL_FRect dst{quad.center.x - quad.size.x / 2, quad.center.y - quad.size.y / 2,
                        quad.size.x, quad.size.y};
    const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
    if (quad.rotation == 0 && flip == 0) {
        SDL_RenderCopyF(_renderer, texture, src, &dst);
        return;
    }
    const SDL_FPoint pivot{quad.pivot.x * quad.size.x, quad.pivot.y * quad.size.y};
    SDL_RenderCopyExF(_renderer, texture, src, &dst, quad.rotation, &pivot,
                      static_cast<SDL_RendererFlip>(flip));
}

void SdlRenderer::FillQuad(const Quad& quad) {
    const SDL_Color c = ToSdl(quad.tint);
    if (quad.rotation == 0) {
        const SDL_FRect dst{quad.center.x - quad.size.x / 2, quad.center.y - quad.size.y / 2,
                            quad.size.x, quad.size.y};
        SDL_SetRenderDrawColor(_renderer, c.r, c.g, c.b, c.a);
        SDL_RenderFillRectF(_renderer, &dst);
        return;
    }
    SDL_FPoint corners[4];
    Corners(quad, corners);
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {corners[i], c, {0, 0}};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(_renderer, nullptr, v, 4, kIndices, 6);
}

void SdlRenderer::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                std::span<const int> indices) {
    SDL_Texture* t = texture ? Find(texture) : nullptr;
    if ((texture && !t) || vertices.empty()) return;
    if (t) {
        SDL_SetTextureColorMod(t, 255, 255, 255);
        SDL_SetTextureAlphaMod(t, 255);
    }
    _vertices.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i)
        _vertices[i] = {{vertices[i].position.x, vertices[i].position.y},
                        ToSdl(vertices[i].color),
                        {vertices[i].uv.x, vertices[i].uv.y}};
    SDL_RenderGeometry(_renderer, t, _vertices.data(), static_cast<int>(_vertices.size()),
                       indices.empty() ? nullptr : indices.data(),
                       static_cast<int>(indices.size()));
}

void SdlRenderer::ApplyClip() {
    if (_clips.empty()) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    const Rect& r = _clips.back();
    const int x0 = static_cast<int>(std::floor(r.x)), y0 = static_cast<int>(std::floor(r.y));
    const int x1 = static_cast<int>(std::ceil(r.x + r.width));
    const int y1 = static_cast<int>(std::ceil(r.y + r.height));
    // SDL reads an empty rect as no clip at all; a clip outside the target hides everything.
    const SDL_Rect clip =
        x1 > x0 && y1 > y0 ? SDL_Rect{x0, y0, x1 - x0, y1 - y0} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(_renderer, &clip);
}

void SdlRenderer::PushClip(Rect rect) {
    if (!_clips.empty()) {
        const Rect& outer = _clips.back();
        const float x0 = std::max(rect.x, outer.x), y0 = std::max(rect.y, outer.y);
        const float x1 = std::min(rect.x + rect.width, outer.x + outer.width);
        const float y1 = std::min(rect.y + rect.height, outer.y + outer.height);
        rect = {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
    }
    _clips.push_back(rect);
    ApplyClip();
}

void SdlRenderer::PopClip() {
    if (_clips.empty()) return;
    _clips.pop_back();
    ApplyClip();
}

TextureId SdlRenderer::CreateRenderTarget(PixelSize size) {
    if (size.width <= 0 || size.height <= 0) return 0;
    return Adopt(SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                   size.width, size.height));
}

void SdlRenderer::SetRenderTarget(TextureId target) {
    SDL_Texture* texture = target ? Find(target) : nullptr;
    if (SDL_SetRenderTarget(_renderer, texture) != 0) {
        LogWarning("cannot draw into texture {}: {}", target, SDL_GetError());
        SDL_SetRenderTarget(_renderer, nullptr);
        texture = nullptr;
    }
    _target = texture ? target : 0;
    _clips.clear();
    ApplyClip();
}

PixelBuffer SdlRenderer::ReadPixels() {
    PixelSize size = _target ? TextureSize(_target) : OutputSize();
    PixelBuffer image{size.width, size.height, {}};
    image.rgba.resize(static_cast<size_t>(size.width) * size.height * 4);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(),
                             size.width * 4) != 0)
        LogWarning("cannot read pixels back: {}", SDL_GetError());
    return image;
}

}  // namespace engine
