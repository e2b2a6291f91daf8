#pragma once

// The game's layers. The engine knows layers by number; these give them their meaning here.

// The physics layers colliders sit on: the drag picks skewers and drops on trays by these.
namespace PhysicsLayer {
enum : int { Default, UI, Tray, Skewer, Booster };
}

// The sorting layers, back to front: the board under the skewers, the dragged skewer over both,
// effects over all of the world.
namespace SortLayer {
enum : int { Default, Board, Skewer, Drag, Effect, UI };
}

// Gives the engine the names of both, for whatever names a layer (a debug scene, a log line).
// Once at start.
void RegisterGameLayers();
