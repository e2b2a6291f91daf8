/*
 * Replays the first actions of a plan on the rules' board and writes the state reached back into a
 * copy of the level. The level is returned unchanged when it has no valid layout or no steps are
 * asked for, and steps beyond the plan's end are ignored.
 */
#include "levels/edit/PlanSteps.h"

#include <algorithm>

#include "levels/rules/BoardLayout.h"
#include "levels/rules/BoardRules.h"
#include "levels/rules/BoardState.h"

StageDataConfig BoardAfter(const StageDataConfig& level, const std::vector<BoardAction>& plan,
                           int steps) {
    auto layout = BoardLayout::FromStage(level);
    if (!layout || steps <= 0) return level;
    const BoardLayout& board = layout.Value();
    const BoardRules rules(board);
    BoardState state = BoardState::Initial(board);
    const int count = std::clamp(steps, 0, static_cast<int>(plan.size()));
    for (int i = 0; i < count; ++i) state = rules.Apply(state, plan[i]);

    StageDataConfig out = level;
    for (int t = 0; t < board.TrayCount(); ++t) {
        const auto& tray = board.Trays()[t];
        // Board and level number their trays separately, so SourceIndex leads back to the level's
        // tray. Trays the board does not list keep their data.
        TrayData& data = out.TrayData[tray.SourceIndex];
        data.IsAds = state.IsAds(t);
        if (!state.IsLocked(t)) data.BlockSkewerId = -1;
        const int row = state.Row(t);
        if (row < 0) continue;  // still locked: every row waits
        auto& rows = data.RowSkewerDatas;
        if (row >= static_cast<int>(rows.size())) {
            // All rows are used up; one row of blank slots stays so that the tray still has a
            // front row.
            rows.assign(1, RowSkewerData{std::vector<SkewerData>(tray.Slots)});
            continue;
        }
        // With row 2 of 4 in front, rows 0 and 1 go, row 2 becomes the first and row 3 waits
        // behind it.
        rows.erase(rows.begin(), rows.begin() + row);
        auto& slots = rows.front().SkewerDatas;
        // The plan may have changed the front row, so it is blanked and refilled from the state,
        // with the secret flags off.
        for (auto& s : slots) s = {};
        for (int i = 0; i < state.Filled(t) && i < static_cast<int>(slots.size()); ++i)
            slots[i] = {board.KindId(state.Slot(t, i)), false};
    }
    return out;
}
