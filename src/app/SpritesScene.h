#pragma once

#include "platform/object/Scene.h"

namespace app {

// A picture of the world renderer: sprites over each other by sorting layer, order and
// hierarchy, tinted, flipped, turned and scaled. Used by the screenshot test.
void BuildSpritesScene(engine::Scene& scene);

}  // namespace app
