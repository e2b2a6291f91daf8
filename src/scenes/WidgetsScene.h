#pragma once

#include "platform/object/Scene.h"

namespace scenes {

// A showcase of the UI and sprite layers: world sprites at several sorting orders behind a
// popup-style panel with text in two sizes, a 30 % bar, a radial dial, a live and a held game
// button, a slider and a scroll list. Tapping PLAY counts taps and adds coins.
void BuildWidgetsScene(engine::Scene& scene);

}  // namespace scenes
