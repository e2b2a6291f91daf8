#pragma once

#include <string>

#include "platform/object/Scene.h"

namespace scenes {

// A message on the game's panel for a run that cannot go on; the run ends at a tap, a key or
// after a while.
void BuildNoticeScene(engine::Scene& scene, const std::string& message);

}  // namespace scenes
