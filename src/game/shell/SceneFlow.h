#pragma once

#include <functional>

#include "core/Configs.h"

// Switches scenes by index through the game manager; a scene started on its own (tools, tests)
// has none, and then the engine loads the scene directly.
void LoadGameScene(Configs::SCENE_INDEX index, std::function<void()> callback = {});
