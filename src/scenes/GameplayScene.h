#pragma once

#include "core/Configs.h"
#include "platform/object/Scene.h"

class ChestDataSO;
class StageCatalog;

namespace scenes {

// The camera, background, sound, stage manager and drag input of the gameplay scene, playing
// the shipped level lists; the first build also makes the run's service objects.
void BuildGameplayScene(engine::Scene& scene);
// The same scene playing other levels (benchmarks and tools). In `EDIT` mode no level is loaded
// and no tutorial shows: the caller spawns the level it tests.
void BuildGameplaySceneFor(engine::Scene& scene, StageCatalog* levels,
                           Configs::SceneMode mode = Configs::SceneMode::GAME);

// The shared read-only assets: the chest table and the level lists, loaded on first use (the
// item table is `ShippedItems`).
const ChestDataSO* GameplayChest();
StageCatalog* GameplayLevels();

// Half the view height of the gameplay camera; fits a 3 × 4 grid of trays on a 9:16 screen
// with room for the display above and the booster bar below.
inline constexpr float GAMEPLAY_VIEW_SIZE = 5.6f;

}  // namespace scenes
