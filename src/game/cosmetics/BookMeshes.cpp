#include "game/cosmetics/BookMeshes.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

// Paper where a page has no picture yet.
constexpr Color PAPER = Color::Hex(0xFFF6E9);
// Light on a column facing the viewer, and on one standing on edge.
constexpr float LIGHT_FULL = 1, LIGHT_EDGE = 0.68f;
// The shadow the lifted sheet casts on the pages: darkest at mid-turn, a little wider than it.
constexpr float SHADOW_ALPHA = 0.18f, SHADOW_SPREAD = 0.6f;

}  // namespace

void PageMesh::Draw(Renderer& renderer, const BookCamera& camera, float scale) const {
    const Vec2 size = BookSize::PAGE_SIZE;
    Quad quad;
    quad.texture = _mainTexture;
    quad.center = camera.ToScreen({_side * size.x / 2, 0}, scale);
    quad.size = size * (scale * camera.pixelsPerUnit);
    quad.tint = _mainTexture ? Color::White() : PAPER;
    renderer.DrawQuad(quad);
}

void FlipMesh::SetTurn(float progress, int direction) {
    _progress = Clamp01(progress);
    _direction = direction < 0 ? -1 : 1;
}

// The spine end swings by the eased progress; the rest of the sheet leads it by up to BEND, so
// the sheet curls over instead of turning like a board.
FlipMesh::Section FlipMesh::Shape() const {
    const float eased = (1 - std::cos(_progress * kPi)) / 2;
    const float swing = _direction > 0 ? eased * kPi : (1 - eased) * kPi;
    const float lead = _direction * BEND * std::sin(_progress * kPi);
    const float step = BookSize::PAGE_SIZE.x / COLUMNS;
    Section section;
    for (int i = 0; i < COLUMNS; ++i) {
        const float along = (i + 0.5f) / COLUMNS;
        const float angle = std::clamp(swing + lead * along, 0.f, kPi);
        section.angle[i] = angle;
        section.x[i + 1] = section.x[i] + std::cos(angle) * step;
        section.z[i + 1] = section.z[i] + std::sin(angle) * step;
    }
    return section;
}

void FlipMesh::Draw(Renderer& renderer, const BookCamera& camera, float scale) {
    const Section section = Shape();
    const float half = BookSize::PAGE_SIZE.y / 2;
    // The camera looks at the book from `distance` away: what rises off the page comes closer
    // and shows larger, from the book's centre out.
    auto project = [&](int edge, float y) {
        const float near = camera.distance / std::max(camera.distance - section.z[edge], 1.f);
        return camera.ToScreen({section.x[edge] * near, y * near}, scale);
    };
    const auto [low, high] = std::minmax_element(section.x.begin(), section.x.end());
    const float from = std::max(-BookSize::PAGE_SIZE.x, *low - SHADOW_SPREAD);
    const float to = std::min(BookSize::PAGE_SIZE.x, *high + SHADOW_SPREAD);
    Quad shadow;
    shadow.center = camera.ToScreen({(from + to) / 2, 0}, scale);
    shadow.size = Vec2{to - from, 2 * half} * (scale * camera.pixelsPerUnit);
    shadow.tint = {0, 0, 0, SHADOW_ALPHA * std::sin(_progress * kPi)};
    renderer.DrawQuad(shadow);
    // Column by column from the spine out: the sheet only rises away from the spine, so each
    // column lies over the ones before it.
    for (int i = 0; i < COLUMNS; ++i) {
        const float c = std::cos(section.angle[i]);
        const bool front = c >= 0;
        const float light = LIGHT_EDGE + (LIGHT_FULL - LIGHT_EDGE) * std::fabs(c);
        const TextureId texture = _materials[front ? 1 : 0];
        const Color color = texture ? Color{light, light, light, 1}
                                    : Color{PAPER.r * light, PAPER.g * light, PAPER.b * light, 1};
        _vertices.clear();
        _indices.clear();
        for (int r = 0; r <= ROWS; ++r) {
            const float v = static_cast<float>(r) / ROWS;
            const float y = half - v * 2 * half;
            for (int edge : {i, i + 1}) {
                const float along = static_cast<float>(edge) / COLUMNS;
                _vertices.push_back({project(edge, y), color, {front ? along : 1 - along, v}});
            }
            if (r == ROWS) continue;
            const int a = 2 * r;
            _indices.insert(_indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
        renderer.DrawTriangles(texture, _vertices, _indices);
    }
}
