#pragma once

#include <string_view>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SvgVariant.h"
#include "platform/render/TextureCache.h"

namespace engine {

// Draws a sprite at its transform: sized by the sprite's world size times the transform's
// scale, turned by its rotation, tinted by the colour. Sprites draw by sorting layer, then order
// in layer, then hierarchy order.
class SpriteRenderer final : public Component {
  public:
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }
    // By name under assets/sprites; a missing name logs once and leaves no sprite.
    void SetSprite(const std::string& name) { _sprite = Sprite::Find(name); }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    void SetFlipX(bool flip) { _flipX = flip; }
    bool FlipY() const { return _flipY; }
    void SetFlipY(bool flip) { _flipY = flip; }
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int index);
    std::string_view SortingLayerName() const;
    void SetSortingLayerName(std::string_view name);
    // Orders run from MIN_ORDER to MAX_ORDER, as in the editor; others are clamped.
    static constexpr int MIN_ORDER = -32768, MAX_ORDER = 32767;
    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) {
        _sortingOrder = order < MIN_ORDER ? MIN_ORDER : order > MAX_ORDER ? MAX_ORDER : order;
    }

    // Pixel size of the raster the last draw used (0 × 0 before the first draw).
    PixelSize LastRasterSize() const { return _lastRaster; }

  private:
    friend class RenderSystem;
    const Sprite* _sprite = nullptr;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
    int _sortingLayer = 0;
    int _sortingOrder = 0;
    RasterVariant _lastDrawn{};
    TextureCache::Slot _texture;
    PixelSize _lastRaster{};
};

}  // namespace engine
