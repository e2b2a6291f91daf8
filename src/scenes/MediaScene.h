#pragma once

#include "platform/object/Scene.h"
#include "platform/particles/ParticleSimulation.h"

namespace scenes {

// The characters and effects on show: two cooks in different outfits at their grills (world),
// a grill smoke puff and a merge sparkle (world emitters), two customers on their scooters and
// the chest opening with coins flying to a coin counter (UI canvas), over the home music.
void BuildMediaScene(engine::Scene& scene);

// Effect set-ups shared with the game's templates. World effects are in world units, the coin
// burst in canvas units.
void SetupSmokePuff(engine::ParticleSettings& s);
void SetupMergeSparkle(engine::ParticleSettings& s);
void SetupCoinBurst(engine::ParticleSettings& s);

}  // namespace scenes
