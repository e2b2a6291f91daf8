#pragma once

#include <cstdint>
#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

// Stands in for the real renderer while a frame is drawn: textures, sizes and reads go straight
// through, draws are written down. At the end the frame is compared with the last one; only a
// frame that differs is replayed into the real renderer, so an unchanged frame costs neither a
// draw nor a present. Renderers never reuse a texture id, so equal commands draw equal pixels.
// Storage is kept from frame to frame: recording does not allocate once the busiest frame has been
// seen.
class FrameRecorder final : public Renderer {
  public:
    void Begin(Renderer& target);
    // Replays the frame when it differs from the last one, or when `force`; true if it did.
    bool End(bool force);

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
        uint32_t firstVertex = 0, vertexCount = 0, firstIndex = 0, indexCount = 0;
        bool operator==(const Command&) const = default;
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<Vertex> vertices;
        std::vector<int> indices;
        bool operator==(const Frame&) const = default;
        void Clear();
    };
    void Replay(const Frame& frame);

    Renderer* _target = nullptr;
    Frame _frame, _last;
    TextureId _boundTarget = 0;
};

}  // namespace engine
