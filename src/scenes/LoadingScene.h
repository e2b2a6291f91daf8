#pragma once

#include "platform/object/Scene.h"

namespace scenes {

// The first scene of the app: the game manager with its offline view, the start-up chores and
// the loading screen, which hands over to the home screen or the first level.
void BuildLoadingScene(engine::Scene& scene);

}  // namespace scenes
