#pragma once

#include "app/App.h"
#include "platform/Engine.h"

namespace app {

// Runs --after seconds of game time in fixed steps through SDL's software renderer, with no
// display, and writes the last frame to the --screenshot PNG.
int RunScreenshot(engine::Engine& engine, int sceneIndex, const Options& options);

}  // namespace app
