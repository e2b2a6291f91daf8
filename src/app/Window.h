#pragma once

#include "app/App.h"
#include "platform/Engine.h"

namespace app {

// Plays the scene in a resizable, high-DPI aware window until the game quits, the window closes
// or --frames runs out. Frame time is measured; the target frame rate and vertical sync the game
// sets are honoured; a minimised or hidden window draws nothing and sleeps.
int RunWindow(engine::Engine& engine, int sceneIndex, const Options& options);

}  // namespace app
