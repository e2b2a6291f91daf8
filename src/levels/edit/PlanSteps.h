#pragma once

#include <vector>

#include "levels/records/StageDataConfig.h"
#include "levels/rules/BoardAction.h"

// The level as the board stands after the first `steps` actions of a plan: each spawned tray's
// slots as the plan left them, with the rows still waiting behind. What the level's trays held
// is kept where the plan has not reached (covers, positions, disabled trays).
StageDataConfig BoardAfter(const StageDataConfig& level, const std::vector<BoardAction>& plan,
                           int steps);
