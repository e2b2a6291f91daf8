#pragma once

#include "platform/object/Scene.h"

namespace scenes {

// The characters and effects on show: two cooks in different outfits at their grills (world),
// a grill smoke puff and a merge sparkle (world emitters), two customers on their scooters and
// the chest opening with coins flying to a coin counter (UI canvas), over the home music.
void BuildMediaScene(engine::Scene& scene);

}  // namespace scenes
