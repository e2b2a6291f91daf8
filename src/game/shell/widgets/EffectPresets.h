#pragma once

#include "platform/particles/ParticleSimulation.h"

// Particle set-ups shared by templates and scenes. World effects are in world units, the coin
// burst in canvas units.
void SetupSmokePuff(engine::ParticleSettings& s);
void SetupMergeSparkle(engine::ParticleSettings& s);
void SetupCoinBurst(engine::ParticleSettings& s);
// A task's reward pouring out over a second, at the rate its task sets, then flying to its target.
void SetupRewardFlight(engine::ParticleSettings& s);
