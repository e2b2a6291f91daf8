#pragma once

#include "platform/object/Scene.h"

namespace scenes {

// The scene's popup manager and the canvas its popups and toasts draw on, over every other
// canvas of the scene.
void BuildPopupLayer(engine::Scene& scene);

}  // namespace scenes
