#pragma once

#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"

namespace engine {

// Draws nothing but keeps textures, clips and targets as a real renderer would, so headless
// runs and tests see the same sizes and ids.
class NullRenderer : public Renderer {
  public:
    explicit NullRenderer(PixelSize output = {540, 960}) : _output(output) {}

    void SetOutputSize(PixelSize size) { _output = size; }
    PixelSize OutputSize() const override { return _output; }
    void Clear(Color) override {}
    void Present() override {}

    TextureId LoadSvg(std::string_view svg, PixelSize size, Color tint) override;
    TextureId LoadPng(const std::string& path) override;
    TextureId CreateTexture(PixelSize size, std::span<const uint8_t> rgba) override;
    TextureId CreateTexture(SDL_Surface* surface) override;
    void DestroyTexture(TextureId texture) override { _textures.erase(texture); }
    PixelSize TextureSize(TextureId texture) const override;

    void DrawQuad(const Quad&) override {}
    void DrawTriangles(TextureId, std::span<const Vertex>, std::span<const int>) override {}

    void PushClip(Rect rect) override;
    void PopClip() override;
    // The clip in force; the whole target when none.
    Rect CurrentClip() const;

    TextureId CreateRenderTarget(PixelSize size) override;
    void SetRenderTarget(TextureId target) override;
    TextureId RenderTarget() const override { return _target; }
    PixelBuffer ReadPixels() override;

    size_t TextureCount() const { return _textures.size(); }

  private:
    TextureId Add(PixelSize size);

    PixelSize _output;
    std::unordered_map<TextureId, PixelSize> _textures;
    TextureId _next = 1;
    TextureId _target = 0;
    std::vector<Rect> _clips;
};

}  // namespace engine
