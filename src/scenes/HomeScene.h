#pragma once

#include "platform/object/Scene.h"

namespace scenes {

// The street with the stall, the cook and the customers' queue, panned by dragging; the home
// screen's buttons over it, and its popups.
void BuildHomeScene(engine::Scene& scene);

// Half the view height of the home camera: the street picture fills the view's height.
inline constexpr float HOME_VIEW_SIZE = 9.6f;

}  // namespace scenes
