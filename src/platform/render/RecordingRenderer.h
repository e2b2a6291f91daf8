#pragma once

#include <vector>

#include "platform/render/NullRenderer.h"

namespace engine {

// A null renderer that remembers what it was asked to draw, for tests of draw order.
class RecordingRenderer final : public NullRenderer {
  public:
    struct Call {
        enum class Kind { Clear, Quad, Triangles } kind;
        TextureId target = 0;  // what it drew into
        Rect clip{};
        Quad quad{};    // Quad calls; for Triangles only quad.texture is set
        Color color{};  // Clear calls
        int vertexCount = 0;
        int indexCount = 0;
        Rect bounds{};  // Triangles: the box around their corners, in pixels
    };

    using NullRenderer::NullRenderer;

    // Records like a window, which keeps its pixels: unchanged frames then never arrive.
    void SetKeepsPixels(bool keeps) { _keepsPixels = keeps; }
    bool KeepsPixels() const override { return _keepsPixels; }
    // Records like a window drawn through a scene target: a changed frame arrives in part.
    void SetRedrawsInPart(bool inPart) { _redrawsInPart = inPart; }
    bool RedrawsInPart() const override { return _redrawsInPart; }
    // Answers that every texture is opaque, as a renderer that read their pixels would.
    void SetTexturesOpaque(bool opaque) { _texturesOpaque = opaque; }
    bool IsOpaque(TextureId texture) const override {
        return _texturesOpaque && TextureSize(texture).width > 0;
    }

    void Clear(Color color) override;
    void DrawQuad(const Quad& quad) override;
    void DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                       std::span<const int> indices) override;

    const std::vector<Call>& Calls() const { return _calls; }
    // The quads only, in draw order.
    std::vector<Quad> Quads() const;
    void Forget() { _calls.clear(); }

  private:
    std::vector<Call> _calls;
    bool _keepsPixels = false;
    bool _redrawsInPart = false;
    bool _texturesOpaque = false;
};

}  // namespace engine
