/*
 * Turns each clear, quad and triangle draw into a Call appended to one list, stamped with the
 * render target and clip in force at that moment, so a later change of either leaves earlier
 * entries alone. Quads picks the quad entries back out in the order they came.
 */
#include "platform/render/RecordingRenderer.h"

#include <algorithm>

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
    if (!vertices.empty()) {
        // The box grows from the first corner, not from zero, so a shape away from the origin is
        // not stretched to it: corners (10, 20), (30, 20) and (10, 50) give {10, 20, 20, 30}.
        // Without vertices it stays empty.
        Vec2 low = vertices.front().position, high = low;
        for (const Vertex& v : vertices) {
            low = {std::min(low.x, v.position.x), std::min(low.y, v.position.y)};
            high = {std::max(high.x, v.position.x), std::max(high.y, v.position.y)};
        }
        call.bounds = {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    _calls.push_back(call);
}

std::vector<Quad> RecordingRenderer::Quads() const {
    std::vector<Quad> out;
    for (const Call& c : _calls)
        if (c.kind == Call::Kind::Quad) out.push_back(c.quad);
    return out;
}

}  // namespace engine
