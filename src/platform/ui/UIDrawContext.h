#pragma once

#include <vector>

#include "platform/math/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

class Transform;
class TextureCache;

// What a graphic needs to draw itself.
struct UIDrawContext {
    Renderer& renderer;
    TextureCache& textures;
    float scale;  // screen pixels per canvas unit
    float screenHeight;

    Vec2 ToScreen(Vec2 canvasPoint) const {
        return {canvasPoint.x * scale, screenHeight - canvasPoint.y * scale};
    }
};

// Triangles built in an object's local units and drawn through its transform. When the transform
// neither turns nor scales, corners land on whole pixels so art stays sharp.
class UIMesh {
  public:
    // `uv` uses texture space: (0, 0) the top-left of the texture.
    void AddQuad(const Rect& local, const Rect& uv, Color color);
    void AddVertex(Vec2 local, Vec2 uv, Color color);
    void AddTriangle(int a, int b, int c);
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    bool Empty() const { return _indices.empty(); }
    // Empties the mesh but keeps its storage, so a mesh rebuilt every frame allocates once.
    void Clear() {
        _vertices.clear();
        _indices.clear();
    }

    void Draw(UIDrawContext& context, const Transform& transform, TextureId texture);

  private:
    std::vector<Vertex> _vertices;  // positions in local units until drawn
    std::vector<int> _indices;
};

}  // namespace engine
