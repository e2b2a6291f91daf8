#include "platform/render/RecordingRenderer.h"

namespace engine {

void RecordingRenderer::Clear(Color color) {
    Call call{Call::Kind::Clear, RenderTarget(), CurrentClip()};
    call.color = color;
    _calls.push_back(call);
}

void RecordingRenderer::DrawQuad(const Quad& quad) {
    Call call{Call::Kind::Quad, RenderTarget(), CurrentClip()};
    call.quad = quad;
    _calls.push_back(call);
}

void RecordingRenderer::DrawTriangles(TextureId texture, std::span<const Vertex> vertices,
                                      std::span<const int> indices) {
    Call call{Call::Kind::Triangles, RenderTarget(), CurrentClip()};
    call.quad.texture = texture;
    call.vertexCount = static_cast<int>(vertices.size());
    call.indexCount = static_cast<int>(indices.size());
    _calls.push_back(call);
}

std::vector<Quad> RecordingRenderer::Quads() const {
    std::vector<Quad> out;
    for (const Call& c : _calls)
        if (c.kind == Call::Kind::Quad) out.push_back(c.quad);
    return out;
}

}  // namespace engine
