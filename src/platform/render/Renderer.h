#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

struct SDL_Surface;

namespace engine {

// Every coordinate a Renderer takes is in pixels of its current target: origin at the top-left,
// y growing downwards, rotation in degrees clockwise on screen.

// 0 is no texture: a quad or triangles without a texture are filled with their colour.
using TextureId = uint32_t;

struct PixelSize {
    int width = 0, height = 0;
    constexpr bool operator==(const PixelSize&) const = default;
};

// Pixels read back from a target: RGBA bytes, row by row from the top.
struct PixelBuffer {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// A textured rectangle. Unrotated it covers center ± size / 2; it turns about the pivot, given as
// a fraction of the rectangle (0, 0 top-left; 0.5, 0.5 the centre).
struct Quad {
    TextureId texture = 0;
    Rect source{};  // texels; an empty rect takes the whole texture
    Vec2 center{};
    Vec2 size{};
    float rotation = 0;
    Vec2 pivot{0.5f, 0.5f};
    Color tint = Color::White();
    bool flipX = false;
    bool flipY = false;
    bool operator==(const Quad&) const = default;
};

// The four corners of a quad after its turn about the pivot, clockwise from top-left.
inline std::array<Vec2, 4> QuadCorners(const Quad& q) {
    const Vec2 half = q.size / 2;
    const Vec2 pivot{q.center.x - half.x + q.pivot.x * q.size.x,
                     q.center.y - half.y + q.pivot.y * q.size.y};
    const float c = std::cos(q.rotation * Deg2Rad), s = std::sin(q.rotation * Deg2Rad);
    const Vec2 local[4] = {
        {-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    std::array<Vec2, 4> out;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = q.center + local[i] - pivot;
        out[i] = {pivot.x + p.x * c - p.y * s, pivot.y + p.x * s + p.y * c};
    }
    return out;
}

// One corner of a triangle: position in pixels, colour (multiplies the texture), uv in 0..1.
struct Vertex {
    Vec2 position{};
    Color color = Color::White();
    Vec2 uv{};
    bool operator==(const Vertex&) const = default;
};

// Draws into the window, a software surface, or nowhere (headless and tests).
class Renderer {
  public:
    virtual ~Renderer() = default;

    // Size of the window (or software surface) in real pixels, not its logical size. A render
    // target's size is its TextureSize.
    virtual PixelSize OutputSize() const = 0;
    // Fills the clip in force, or the whole target when there is none, with the colour as it is.
    virtual void Clear(Color color) = 0;
    virtual void Present() = 0;
    // The target holds what was drawn until it is drawn over (a window, a surface), so a frame
    // equal to the last one need not be drawn again.
    virtual bool KeepsPixels() const { return false; }
    // The target still holds the frame drawn last even after a present (a scene target that
    // outlives the window's buffers, or a surface), so a changed frame may be drawn again only
    // where it changed.
    virtual bool RedrawsInPart() const { return false; }
    // A draw cut by a clip shows the same pixels inside it as the draw uncut. SDL's software
    // renderer samples a scaled copy afresh from the part left inside the clip.
    virtual bool ClipsExactly() const { return true; }
    // The renderer that owns the textures made through this one (a recorder passes them on), so
    // a cache of textures stays with it from frame to frame.
    virtual Renderer& TextureOwner() { return *this; }

    // Textures. Loaders log one line and return 0 when the data cannot be read.
    // SVG text is rasterised, anti-aliased, filling exactly the given pixel size, its pixels
    // multiplied by the tint. Sprites go through TextureCache, which keeps one raster per sprite
    // and size.
    virtual TextureId LoadSvg(std::string_view svg, PixelSize size, Color tint) = 0;
    virtual TextureId LoadPng(const std::string& path) = 0;
    virtual TextureId CreateTexture(PixelSize size, std::span<const uint8_t> rgba) = 0;
    // Text and other surfaces drawn on the CPU; the surface stays the caller's.
    virtual TextureId CreateTexture(SDL_Surface* surface) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    virtual PixelSize TextureSize(TextureId texture) const = 0;
    // Every pixel of the texture fully covers what lies under it (false when not known).
    virtual bool IsOpaque(TextureId) const { return false; }

    virtual void DrawQuad(const Quad& quad) = 0;
    // Triangles, three indices each (radial and filled images, nine-slices).
    virtual void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                               std::span<const int> indices) = 0;

    // Clips to the rect intersected with the clip already in force; Pop restores it.
    virtual void PushClip(Rect rect) = 0;
    virtual void PopClip() = 0;

    // Render targets: a texture that can be drawn into and then drawn or read like any other.
    virtual TextureId CreateRenderTarget(PixelSize size) = 0;
    // 0 draws to the window again. Changing the target drops the clips in force.
    virtual void SetRenderTarget(TextureId target) = 0;
    virtual TextureId RenderTarget() const = 0;
    // Pixels of the current target.
    virtual PixelBuffer ReadPixels() = 0;
};

}  // namespace engine
