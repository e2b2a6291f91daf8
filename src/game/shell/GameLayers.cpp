/*
 * Names the physics and sorting layers in the order of their enums, leaving out Default.
 */
#include "game/shell/GameLayers.h"

#include "platform/physics/Layers.h"
#include "platform/render/SortingLayers.h"

void RegisterGameLayers() {
    engine::Layers::Name({"UI", "Tray", "Skewer", "Booster"});
    engine::SortingLayers::Name({"Board", "Skewer", "Drag", "Effect", "UI"});
}
