#pragma once

#include "core/Singleton.h"
#include "platform/math/Math.h"
#include "platform/object/Object.h"

namespace engine {
class RectTransform;
}  // namespace engine

// The spotlight: four dark panels at the screen's edges grow until they cover everything but a
// rectangle around one anchor, and a hand points at it. The panels, the hand and the anchors it
// spotlights share one parent, so their local positions compare.
class MaskInvertManager : public Singleton<MaskInvertManager> {
  public:
    static constexpr engine::Vec2 DEFAULT_PADDING{24, 24};

    void SetParts(engine::RectTransform* maskUp, engine::RectTransform* maskDown,
                  engine::RectTransform* maskLeft, engine::RectTransform* maskRight,
                  engine::RectTransform* hand, engine::Vec2 padding = DEFAULT_PADDING);

    // Earlier tweens are not stopped: the later ones take over.
    void Focus(engine::RectTransform* target, float duration);
    void Unfocus(float duration);

    engine::RectTransform* Panel(int side) const;  // 0 up, 1 down, 2 left, 3 right
    engine::RectTransform* Hand() const { return _hand.Get(); }

    void OnDestroy() override;

  private:
    engine::Ref<engine::RectTransform> _maskUp, _maskDown, _maskLeft, _maskRight, _hand;
    engine::Vec2 _padding = DEFAULT_PADDING;
};
