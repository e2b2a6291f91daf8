/*
 * Plays the merge dish's effect, or does nothing without one.
 */
#include "game/board/DishMergeController.h"

void DishMergeController::ActiveEffect() {
    if (auto* effect = _effect.Get()) effect->Play();
}
