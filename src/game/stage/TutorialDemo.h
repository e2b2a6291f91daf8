#pragma once

#include <array>

#include "platform/math/Math.h"
#include "platform/object/Component.h"
#include "platform/object/Object.h"
#include "platform/tween/Sequence.h"

namespace engine {
class RectTransform;
}  // namespace engine

// The first level's little film, over and over while it shows: a hand picks a skewer off one
// tray, drops it beside two of its kind on another, and the three merge away in a sparkle.
class TutorialMoveDemo : public engine::Component {
  public:
    static constexpr float LOOP_TIME = 3.4f;

    struct Parts {
        engine::RectTransform* carried = nullptr;
        std::array<engine::RectTransform*, 2> standing{};
        engine::Vec2 drop{};
        engine::RectTransform* sparkle = nullptr;
        engine::RectTransform* hand = nullptr;
    };
    void SetParts(const Parts& parts);

    void OnEnable() override;
    void OnDisable() override;

  private:
    void Reset();

    engine::Ref<engine::RectTransform> _carried, _sparkle, _hand;
    std::array<engine::Ref<engine::RectTransform>, 2> _standing;
    engine::Vec2 _from{}, _drop{};
    engine::Sequence _film;
};
