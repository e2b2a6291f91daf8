/*
 * The effect call has an empty body, so it does nothing.
 */
#include "board/DishMergeController.h"

void DishMergeController::ActiveEffect() {}
