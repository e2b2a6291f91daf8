/*
 * Collects triangles in local units, then rewrites the vertex positions in place as screen pixels
 * when drawn. Vertices must be added before the triangles that index them. Because drawing
 * replaces the local positions, a mesh has to be cleared and refilled before it is drawn again.
 */
#include "platform/ui/UIDrawContext.h"

#include <cmath>

#include "platform/object/Transform.h"

namespace engine {

void UIMesh::AddVertex(Vec2 local, Vec2 uv, Color color) {
    _vertices.push_back({local, color, uv});
}

void UIMesh::AddTriangle(int a, int b, int c) {
    _indices.push_back(a);
    _indices.push_back(b);
    _indices.push_back(c);
}

void UIMesh::AddQuad(const Rect& local, const Rect& uv, Color color) {
    // Offsets the indices past what the mesh already holds: after 4 vertices the triangles are 4,
    // 5, 6 and 4, 6, 7.
    const int base = VertexCount();
    const float right = local.x + local.width, top = local.y + local.height;
    const float u1 = uv.x + uv.width, v1 = uv.y + uv.height;
    // Local y grows upward but texture y grows downward, so the bottom corners take v1.
    AddVertex({local.x, local.y}, {uv.x, v1}, color);
    AddVertex({local.x, top}, {uv.x, uv.y}, color);
    AddVertex({right, top}, {u1, uv.y}, color);
    AddVertex({right, local.y}, {u1, v1}, color);
    AddTriangle(base, base + 1, base + 2);
    AddTriangle(base, base + 2, base + 3);
}

void UIMesh::Draw(UIDrawContext& context, const Transform& transform, TextureId texture) {
    if (_indices.empty()) return;
    const Vec3 scale = transform.LossyScale();
    const bool snap = std::fabs(transform.Rotation()) < 1e-3f && std::fabs(scale.x - 1) < 1e-4f &&
                      std::fabs(scale.y - 1) < 1e-4f;
    for (Vertex& v : _vertices) {
        Vec2 p = context.ToScreen(transform.TransformPoint(Vec3{v.position}).XY());
        if (snap) p = {std::round(p.x), std::round(p.y)};
        v.position = p;
    }
    context.renderer.DrawTriangles(texture, _vertices, _indices);
}

}  // namespace engine
