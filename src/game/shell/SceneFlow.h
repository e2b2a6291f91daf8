#pragma once

#include "core/Configs.h"

// Switches scenes by index. The home screen comes later; until then going home starts the
// gameplay scene afresh, at the level the player has reached.
void LoadGameScene(Configs::SCENE_INDEX index);
