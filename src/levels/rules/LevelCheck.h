#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "levels/records/ItemDataSO.h"
#include "levels/records/StageDataSO.h"

// What the level tools print about one level file, and whether it passed.
struct LevelCheckReport {
    bool Passed = true;
    std::vector<std::string> Lines;
};

namespace LevelCheck {

// CheckMathItem lines and every broken invariant; with an item table, pictures are checked too,
// and that no two kinds look alike.
LevelCheckReport Validate(const std::filesystem::path& file, const ItemDataSO* items);
// The same checks on a level in memory; `label` stands where the file's path would.
LevelCheckReport Validate(const StageDataSO& stage, const std::string& label,
                          const ItemDataSO* items);

// Proves the level winnable without boosters (advert lids may be opened; the report says
// whether one must be) and checks the countdown leaves 4 s a move plus 30 s.
LevelCheckReport Solve(const std::filesystem::path& file);

}  // namespace LevelCheck
