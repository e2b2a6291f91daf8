#pragma once

#include "platform/particles/ParticleSimulation.h"

// The game's particle effects, one row each in a table. World effects are in world units, the
// coin burst, the chest's sparkle and the reward flight in canvas units.
enum class Effect {
    SmokePuff,     // the grill's slow smoke
    MergeSparkle,  // gold sparkle fanning out of the opened chest
    CoinBurst,     // coins bursting from the win popup and flying to the counter
    RewardFlight,  // a task's reward pouring out over a second, then flying to its target
    SkewerSmoke,   // a puff at a skewer's foot as it settles into a slot
    DishSparks,    // sparks over the merge dish as skewers land on it
    TraySparkle,   // sparkle over a tray's slots as a merge lifts its skewers (spread to the tray)
};

const engine::ParticleSettings& EffectPreset(Effect effect);
