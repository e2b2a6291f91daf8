#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/DamageRegion.h"
#include "platform/render/Renderer.h"

namespace engine {

// Stands in for the real renderer while a frame is drawn: textures, sizes and reads go straight
// through, draws are written down. At the end the frame is compared with the last one; only a
// frame that differs is replayed into the real renderer, so an unchanged frame costs neither a
// draw nor a present. Renderers never reuse a texture id, so equal commands draw equal pixels.
// On a renderer that keeps the frame it drew (RedrawsInPart), only the boxes around what was
// added, removed or changed are drawn again, each under its clip.
// Storage is kept from frame to frame: recording does not allocate once the busiest frame has been
// seen.
class FrameRecorder final : public Renderer {
  public:
    // A quad that moved, grew or turned less than this (in pixels, at any corner) since it was
    // last drawn lands on the same pixels: it is drawn as it was.
    static constexpr float STILL_PIXELS = 1.f / 256;
    // Damage over this share of the screen is drawn as a whole frame.
    static constexpr float WHOLE_FRAME_SHARE = 0.6f;

    void Begin(Renderer& target);
    // Replays the frame when it differs from the last one, or when `force`; true if it did.
    bool End(bool force);
    // What the last End drew again; empty when it drew the whole frame or nothing.
    const DamageRegion& Damage() const { return _damage; }

    PixelSize OutputSize() const override { return _target->OutputSize(); }
    void Clear(Color color) override;
    void Present() override { _target->Present(); }
    Renderer& TextureOwner() override { return _target->TextureOwner(); }

    TextureId LoadSvg(std::string_view svg, PixelSize size, Color tint) override {
        return _target->LoadSvg(svg, size, tint);
    }
    TextureId LoadPng(const std::string& path) override { return _target->LoadPng(path); }
    TextureId CreateTexture(PixelSize size, std::span<const uint8_t> rgba) override {
        return _target->CreateTexture(size, rgba);
    }
    TextureId CreateTexture(SDL_Surface* surface) override {
        return _target->CreateTexture(surface);
    }
    void DestroyTexture(TextureId texture) override { _target->DestroyTexture(texture); }
    PixelSize TextureSize(TextureId texture) const override {
        return _target->TextureSize(texture);
    }
    bool IsOpaque(TextureId texture) const override { return _target->IsOpaque(texture); }

    void DrawQuad(const Quad& quad) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;
    void PushClip(Rect rect) override;
    void PopClip() override;

    TextureId CreateRenderTarget(PixelSize size) override {
        return _target->CreateRenderTarget(size);
    }
    void SetRenderTarget(TextureId target) override;
    TextureId RenderTarget() const override { return _boundTarget; }
    PixelBuffer ReadPixels() override { return _target->ReadPixels(); }

  private:
    struct Command {
        enum class Kind : uint8_t { Clear, Quad, Triangles, PushClip, PopClip, Target } kind;
        TextureId texture = 0;  // of Triangles; the target of Target
        Quad quad{};
        Color color{};
        Rect clip{};
        // The pixels a draw may touch, cut to the clip in force; a clear's is the clip.
        PixelBox bounds{};
        PixelBox within{};  // the clip in force, for draws
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        bool drawsIntoTarget = false;  // into a texture another draw may sample
        void Clear();
        std::span<const Vertex> Vertices(const Command& c) const;
        std::span<const int> Indices(const Command& c) const;
    };
    void Record(Command command);
    PixelBox ClipBox() const;
    // The same pixels in both frames: equal commands, or a quad that barely moved (which then
    // takes the old one's place in the new frame).
    bool Same(const Command& old, Command& fresh) const;
    // Fills _damage with the boxes that differ; false when the frames are equal.
    bool FindDamage();
    // Where clips are not exact, a box that reaches into a draw that is not takes all of it.
    void GrowOverInexactDraws();
    bool StaysExactUnderClip(const Command& c) const;
    void Replay(const Frame& frame);
    void ReplayDamage(const Frame& frame);
    void ReplayDraw(const Frame& frame, const Command& c);

    Renderer* _target = nullptr;
    Frame _frame, _last;
    TextureId _boundTarget = 0;
    std::vector<PixelBox> _clips;  // in force while recording
    DamageRegion _damage;
};

}  // namespace engine
