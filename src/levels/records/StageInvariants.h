#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/records/ItemDataSO.h"
#include "levels/records/StageDataSO.h"

// One broken rule of a level, located as precisely as the rule allows (-1: not about one tray,
// row or slot). Trays, rows and slots count from 0 as in the level file.
struct StageIssue {
    std::string File;
    int Tray = -1;
    int Row = -1;
    int Slot = -1;
    std::string Message;

    std::string ToString() const;
};

// Every rule the game relies on when it spawns a level. `file` names the level in the messages;
// with an item table, every ItemSet id must also have a picture.
std::vector<StageIssue> CheckStageInvariants(const StageDataSO& stage, std::string_view file,
                                             const ItemDataSO* items = nullptr);

// Rows of a merging tray that hold three alike. Such a row comes forward (or starts in front)
// full and waits until the player lifts one of its skewers and puts it back, which looks like a
// fault, so shipped boards keep none. Trays that are not spawned are left out.
std::vector<StageIssue> RowsOfThreeAlike(const StageDataConfig& config, std::string_view file);
