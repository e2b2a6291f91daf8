/*
 * Draws a string as one textured quad, with a second behind it for the outline. Canvas units are
 * multiplied by the screen's scale to build the cache key, and the texture's pixel size is divided
 * by the same scale to get back to canvas units. Measuring and drawing share that key, so both see
 * the same raster.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/UIDrawContext.h"

namespace engine {

struct Text::Raster {
    const TextCache::Entry* entry = nullptr;
    int outline = 0;
};

Text::Text() {
    SetRaycastTarget(false);
}

void Text::SetOutline(Color color, float width) {
    _outlineColor = color;
    _outlineWidth = std::max(0.f, width);
}

Text::Raster Text::Rasterised(Renderer& renderer, float scale) {
    // Assigning into the kept key reuses its string storage.
    TextCache::Key& key = _key;
    key.font = _font;
    key.text = _text;
    key.pixelSize = std::max(1, static_cast<int>(std::lround(_fontSize * scale)));
    key.outline =
        _outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(_outlineWidth * scale))) : 0;
    // At least 1, because 0 in the key means no wrapping; a rectangle without width would
    // otherwise lay its text out on one line.
    key.wrapWidth = _wrap ? std::max(1, static_cast<int>(GetRectTransform().Size().x * scale)) : 0;
    // Relies on TextAnchor running left, centre, right within each row of three.
    key.align = static_cast<int>(_alignment) % 3;
    return {&TextCache::Current().Get(renderer, key), key.outline};
}

Vec2 Text::PreferredSize() {
    if (_text.empty()) return {};
    Canvas* canvas = GetGameObject().GetComponentInParent<Canvas>();
    const float scale = canvas ? canvas->ScaleFactor() : 1;
    const Raster raster = Rasterised(RenderSystem::Current().GetRenderer(), scale);
    return Vec2{static_cast<float>(raster.entry->size.width),
                static_cast<float>(raster.entry->size.height)} /
           scale;
}

void Text::Draw(UIDrawContext& context, float alpha) {
    if (_text.empty()) return;
    const float scale = context.scale;
    const Raster raster = Rasterised(context.renderer, scale);
    const TextCache::Entry& entry = *raster.entry;
    if (!entry.fill) return;

    const Rect r = GetRectTransform().LocalRect();
    Vec2 size =
        Vec2{static_cast<float>(entry.size.width), static_cast<float>(entry.size.height)} / scale;
    float fit = 1;
    // Text of 200 by 50 in a rectangle of 100 by 40 takes the least of 1, 0.5 and 0.8, so it is
    // drawn at half size.
    if (_shrinkToFit && size.x > 0 && size.y > 0)
        fit = std::min({1.f, r.width / size.x, r.height / size.y});
    size = size * fit;
    const Vec2 align = AlignmentFraction(_alignment);
    const Rect box{r.x + (r.width - size.x) * align.x, r.y + (r.height - size.y) * align.y, size.x,
                   size.y};
    static constexpr Rect kFullUv{0, 0, 1, 1};
    if (entry.outline) {
        // The outline in canvas units, shrunk with the text: 3 pixels at scale 1.5 and fit 0.5
        // give 1 unit a side.
        const float pad = raster.outline / scale * fit;
        _mesh.Clear();
        _mesh.AddQuad({box.x - pad, box.y - pad, box.width + 2 * pad, box.height + 2 * pad},
                      kFullUv, _outlineColor.WithAlpha(_outlineColor.a * DrawColor(alpha).a));
        _mesh.Draw(context, GetTransform(), entry.outline);
    }
    _mesh.Clear();
    _mesh.AddQuad(box, kFullUv, DrawColor(alpha));
    _mesh.Draw(context, GetTransform(), entry.fill);
}

}  // namespace engine
