#pragma once

#include "core/Singleton.h"
#include "platform/math/Math.h"
#include "platform/object/Object.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// The spotlight: four dark panels at the screen's edges grow until they cover everything but a
// rectangle around one anchor, and a hand points at it. A soft edge fills the rectangle's rim
// with the panels' shade, fading to clear around the anchor, so the light has no hard square
// edge. The panels, the edge, the hand and the anchors it spotlights share one parent, so their
// local positions compare.
class MaskInvertManager : public Singleton<MaskInvertManager> {
  public:
    static constexpr engine::Vec2 DEFAULT_PADDING{60, 60};

    void SetParts(engine::RectTransform* maskUp, engine::RectTransform* maskDown,
                  engine::RectTransform* maskLeft, engine::RectTransform* maskRight,
                  engine::RectTransform* hand, engine::Image* edge = nullptr,
                  engine::Vec2 padding = DEFAULT_PADDING);

    // Earlier tweens are not stopped: the later ones take over.
    void Focus(engine::RectTransform* target, float duration);
    void Unfocus(float duration);

    engine::RectTransform* Panel(int side) const;  // 0 up, 1 down, 2 left, 3 right
    engine::RectTransform* Hand() const { return _hand.Get(); }
    engine::Image* Edge() const;

    void OnDestroy() override;

  private:
    engine::Ref<engine::RectTransform> _maskUp, _maskDown, _maskLeft, _maskRight, _hand;
    engine::Ref<engine::Image> _edge;
    float _edgeAlpha = 1;  // the shade's, which the edge fades to while it shows
    engine::Vec2 _padding = DEFAULT_PADDING;
};
