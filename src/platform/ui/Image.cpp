/*
 * Turns an image's settings into textured triangles and draws them. Draw settles the colour, asks
 * the texture cache for a raster of the sprite at a suitable pixel size, then clears the member
 * mesh, lets BuildMesh fill it and draws it under the object's Transform. BuildMesh only chooses a
 * builder, and the builders append to whatever mesh they are given. Positions run y up while
 * texture rows run top-down, so the fill and slice code converts between the two.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UIDrawContext.h"

namespace engine {
namespace {

constexpr Rect kFullUv{0, 0, 1, 1};

// Rounds to whole pixels but never below 1, so a sprite squeezed to 0.2 units still asks for a
// 1-pixel raster.
PixelSize RasterSize(Vec2 units, float scale) {
    return {std::max(1, static_cast<int>(std::lround(units.x * scale))),
            std::max(1, static_cast<int>(std::lround(units.y * scale)))};
}

// A point on the border of the square [-1, 1]² in the direction of `degrees`.
Vec2 SquareEdge(float degrees) {
    const float r = degrees * Deg2Rad;
    const Vec2 d{std::cos(r), std::sin(r)};
    // Dividing by the larger component pushes the unit vector out to the square: 0° gives (1, 0)
    // and 45° gives (1, 1). The larger one is at least about 0.7, so the division cannot hit zero.
    return d / std::max(std::fabs(d.x), std::fabs(d.y));
}

}  // namespace

void Image::SetNativeSize() {
    if (_sprite) GetRectTransform().SetSizeDelta(_sprite->Size());
}

// Fits the art by the tighter axis and centres it. Art of 50x50 in a 200x100 rectangle gets a fit
// of min(4, 2) = 2, so it is drawn 100x100 with 50 units free on either side.
Rect Image::DrawRect() const {
    const Rect r = GetRectTransform().LocalRect();
    if (!_preserveAspect || !_sprite || _type == Type::Sliced) return r;
    const Vec2 art = _sprite->Size();
    if (art.x <= 0 || art.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    const float fit = std::min(r.width / art.x, r.height / art.y);
    const Vec2 size = art * fit;
    return {r.x + (r.width - size.x) / 2, r.y + (r.height - size.y) / 2, size.x, size.y};
}

void Image::BuildMesh(UIMesh& mesh, Color color) const {
    // A sliced image without a sprite has no art to cut and falls through to the plain quad.
    if (_type == Type::Sliced && _sprite) return BuildSliced(mesh, color);
    if (_type == Type::Filled && _fillMethod == FillMethod::Radial360)
        return BuildRadialFill(mesh, color);
    if (_type == Type::Filled) return BuildLinearFill(mesh, color);
    mesh.AddQuad(DrawRect(), kFullUv, color);
}

void Image::BuildLinearFill(UIMesh& mesh, Color color) const {
    if (_fillAmount <= 0) return;
    Rect r = DrawRect();
    Rect uv = kFullUv;
    const float f = _fillAmount;
    if (_fillMethod == FillMethod::Horizontal) {
        // The origin moves while the width is still the full one; scaling the width first would
        // shift it too little.
        if (_fillOrigin == 1) {
            r.x += r.width * (1 - f);
            uv.x = 1 - f;
        }
        r.width *= f;
        uv.width = f;
    } else {
        if (_fillOrigin == 1)
            r.y += r.height * (1 - f);
        else
            uv.y = 1 - f;  // texture rows run top-down
        r.height *= f;
        uv.height = f;
    }
    mesh.AddQuad(r, uv, color);
}

void Image::BuildRadialFill(UIMesh& mesh, Color color) const {
    if (_fillAmount <= 0) return;
    const Rect r = DrawRect();
    const Vec2 center = r.Center();
    const Vec2 half{r.width / 2, r.height / 2};
    static constexpr float kOriginAngle[4] = {-90, 0, 90, 180};
    const float start = kOriginAngle[std::clamp(_fillOrigin, 0, 3)];
    const float direction = _fillClockwise ? -1.f : 1.f;
    const float sweep = _fillAmount * 360;

    // Break the sweep at the square's corners so every triangle lies along one edge.
    std::array<float, 6> steps{0, sweep};
    // The six slots hold the two ends of the sweep and at most four corners.
    int count = 2;
    for (float corner = 45; corner < 360; corner += 90) {
        // Degrees travelled from the start to this corner; adding 720 keeps the fmod argument
        // positive. Clockwise from the bottom at half fill, the corners at 225° and 135° come at
        // 45 and 135, inside the sweep of 180, and the other two fall outside.
        float t = std::fmod((corner - start) * direction + 720, 360.f);
        if (t > 0 && t < sweep) steps[count++] = t;
    }
    // Corners are found in angle order, not travel order, and the sweep's end sits in slot 1, so
    // the fan needs sorting.
    for (int i = 1; i < count; ++i)
        for (int j = i; j > 0 && steps[j - 1] > steps[j]; --j) std::swap(steps[j - 1], steps[j]);

    auto add = [&](Vec2 q) {
        mesh.AddVertex({center.x + q.x * half.x, center.y + q.y * half.y},
                       {(q.x + 1) / 2, (1 - q.y) / 2}, color);
    };
    // Taken before adding vertices, so the fan's indices hold even if the mesh already has some.
    const int hub = mesh.VertexCount();
    add({0, 0});
    for (int i = 0; i < count; ++i) add(SquareEdge(start + direction * steps[i]));
    for (int i = 0; i + 1 < count; ++i) mesh.AddTriangle(hub, hub + 1 + i, hub + 2 + i);
}

void Image::BuildSliced(UIMesh& mesh, Color color) const {
    const Rect r = GetRectTransform().LocalRect();
    const Vec2 art = _sprite->Size();
    float left = _border.left, right = _border.right, bottom = _border.bottom, top = _border.top;
    // Borders wider than the rectangle shrink in proportion: 30 + 30 in a width of 40 become 20 +
    // 20. The UVs below keep the unscaled borders, so the whole corner art still shows.
    if (left + right > r.width && left + right > 0) {
        const float k = r.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > r.height && bottom + top > 0) {
        const float k = r.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    const float us[4] = {0, _border.left / art.x, 1 - _border.right / art.x, 1};
    // v runs top-down: the bottom row of the rectangle is the bottom of the texture.
    const float vs[4] = {1, 1 - _border.bottom / art.y, _border.top / art.y, 0};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect cell{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
            if (cell.width <= 0 || cell.height <= 0) continue;
            const Rect uv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
            mesh.AddQuad(cell, uv, color);
        }
    }
}

void Image::Draw(UIDrawContext& context, float alpha) {
    const Color color = DrawColor(alpha);
    if (color.a <= 0) return;
    TextureId texture = 0;
    if (_sprite) {
        // Slices are rasterised at art size because their borders do not grow with the rectangle.
        const Vec2 units =
            _type == Type::Sliced ? _sprite->Size() : Vec2{DrawRect().width, DrawRect().height};
        texture = context.textures.Get(*_sprite, RasterSize(units, context.scale));
        // A sprite that yields no texture draws nothing; going on with 0 would draw it as if no
        // sprite were set.
        if (!texture) return;
    }
    _mesh.Clear();
    BuildMesh(_mesh, color);
    _mesh.Draw(context, GetTransform(), texture);
}

}  // namespace engine
