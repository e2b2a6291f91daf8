#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/render/DamageRegion.h"
#include "platform/render/PresentPacing.h"
#include "platform/render/Renderer.h"
#include "platform/render/SdlTintCopies.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;
struct SDL_Color;
struct SDL_Rect;

namespace engine {

// Draws through an SDL_Renderer: the window's, or the software renderer over a surface.
// Through GL, a window's frame is composed in a scene target that keeps it after each present
// (the window's own buffers do not), so a changed frame is drawn again only where it changed,
// then copied out. In software the frame is drawn straight into the window's own pixels, which
// keep it, and only the boxes that changed are sent to the display.
class SdlRenderer final : public Renderer {
  public:
    // A renderer for the window, vertical sync as asked, through GL (or whatever SDL finds) or
    // in software; nullptr with one log line on failure.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, bool vsync, bool software);
    // SDL's software renderer drawing into a surface of that size: needs no display at all.
    // With `sceneTarget` it composes frames as a window's renderer does.
    static std::unique_ptr<SdlRenderer> Software(PixelSize size, bool sceneTarget = false);
    ~SdlRenderer() override;

    SDL_Renderer* Handle() const { return _renderer; }
    void SetVSync(bool vsync);
    // Present waits for the display: SDL granted vsync and presents of late took a good part
    // of a display frame of `period` seconds. SDL's software renderer says it has vsync and
    // never waits.
    bool PacedByVSync(double period) const;
    bool IsSoftware() const { return _blitRects; }

    PixelSize OutputSize() const override;
    void Clear(Color color) override;
    void Present() override;
    // Sends only the boxes that changed to a window drawn in software; an empty region (a
    // frame drawn whole) sends it all, as does any other target.
    void Present(const DamageRegion& damage);
    bool KeepsPixels() const override { return true; }
    bool RedrawsInPart() const override { return _scene != nullptr || _windowSurface; }
    bool ClipsExactly() const override { return !_blitRects; }

    TextureId LoadSvg(std::string_view svg, PixelSize size, Color tint) override;
    TextureId LoadPng(const std::string& path) override;
    TextureId CreateTexture(PixelSize size, std::span<const uint8_t> rgba) override;
    TextureId CreateTexture(SDL_Surface* surface) override;
    void DestroyTexture(TextureId texture) override;
    PixelSize TextureSize(TextureId texture) const override;
    bool IsOpaque(TextureId texture) const override;

    void DrawQuad(const Quad& quad) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;

    void PushClip(Rect rect) override;
    void PopClip() override;

    TextureId CreateRenderTarget(PixelSize size) override;
    void SetRenderTarget(TextureId target) override;
    TextureId RenderTarget() const override { return _target; }
    PixelBuffer ReadPixels() override;

  private:
    struct Texture {
        SDL_Texture* texture;
        bool opaque;    // every pixel fully covers: drawn without blending unless faded
        bool blending;  // the blend mode set on it now
        SDL_Surface* pixels = nullptr;   // owned; kept in software for tinted copies
        uint32_t lastTint = 0xFFFFFFFF;  // RGBA bytes of its last coloured draw, when, and
        uint64_t lastTintFrame = 0;      // for how many frames before that it held
        uint8_t tintRun = 0;
        bool nearest = false;  // sampled nearest now, not filtered
    };

    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* surface, bool sceneTarget,
                bool windowSurface = false);
    void PresentWhole();
    // The window's (or surface's) size in pixels, whatever is bound.
    PixelSize WindowSize() const;
    // Draws into the window again: its scene target, made anew when the window's size changed.
    void BindWindow();
    TextureId Adopt(SDL_Texture* texture, bool opaque, SDL_Surface* pixels = nullptr);
    // RGBA pixels made into a texture, overwritten on the way.
    TextureId CreateTextureInPlace(uint8_t* rgba, PixelSize size, int pitch);
    SDL_Texture* Find(TextureId texture) const;
    // Binds the texture for a draw whose colour reaches the given alpha.
    SDL_Texture* Use(TextureId texture, bool faded);
    // Nearest sampling for a draw laid texel on pixel, filtering for any other.
    void SetSampling(TextureId texture, bool exact);
    void ApplyClip();
    void FillQuad(const Quad& quad);
    // Whether two triangles (six indices into _vertices) make a straight rectangle with the
    // texture laid straight on it; its screen rect and uv rect (negative sizes mirror) if so.
    bool AsRect(const int quad[6], Rect& screen, Rect& uv) const;
    // In software, a texture drawn in one colour for frames on end is drawn from a copy with
    // the colour multiplied in (the colour then reads white); nullptr to colour it as usual.
    SDL_Texture* Tinted(TextureId texture, SDL_Color& color);
    void DrawRect(TextureId id, SDL_Texture* texture, Rect screen, Rect uv, SDL_Color color);
    void FlushTriangles(SDL_Texture* texture);

    SDL_Renderer* _renderer;
    SDL_Surface* _surface;        // owned, software renderer only
    bool _sceneTarget;            // frames are composed in _scene
    bool _windowSurface = false;  // software, drawing into the window's own pixels
    SDL_Texture* _scene = nullptr;
    std::unordered_map<TextureId, Texture> _textures;
    TextureId _next = 1;
    TextureId _target = 0;
    PixelSize _windowSize{};                // while a target is bound
    bool _blitRects = false;                // a software renderer: straight rectangles go as blits
    std::unique_ptr<SdlTintCopies> _tints;  // software only
    uint64_t _frame = 0;                    // frames presented
    PresentPacing _pacing;
    std::vector<SDL_Rect> _updates;  // boxes sent to the window this present
    std::vector<Rect> _clips;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _pending;
};

}  // namespace engine
