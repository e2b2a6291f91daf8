#pragma once

#include "app/App.h"
#include "platform/Engine.h"

namespace app {

// Plays the scene in a resizable, high-DPI aware window until the game quits, the window closes
// or --frames runs out. The window reopens where the player left it (size, position,
// fullscreen, kept in the player's store); F11 switches fullscreen. Frame time is measured; the
// target frame rate and vertical sync the game sets are honoured; a minimised or hidden window
// draws nothing and sleeps.
int RunWindow(engine::Engine& engine, int sceneIndex, const Options& options);

}  // namespace app
