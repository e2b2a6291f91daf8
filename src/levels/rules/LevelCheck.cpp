/*
 * Checks one level in two separate ways and gathers the findings as printable lines with a pass
 * flag. Validate looks at the record itself: its sums, invariants and pictures. Solve turns the
 * record into a board layout, searches it for a winning plan, and lists that plan before holding
 * the countdown against it. Neither calls the other, so a level that passes one can still fail the
 * other. A file that does not load fails at once with the loader's error as its only line.
 */
#include "levels/rules/LevelCheck.h"

#include <fmt/format.h>

#include "levels/records/KindLooks.h"
#include "levels/records/StageDataSO.h"
#include "levels/records/StageInvariants.h"
#include "levels/rules/BoardLayout.h"
#include "levels/rules/StageSolver.h"

namespace LevelCheck {

LevelCheckReport Validate(const std::filesystem::path& file, const ItemDataSO* items) {
    auto stage = StageDataSO::Load(file);
    if (!stage) return {false, {stage.Error()}};
    return Validate(stage.Value(), file.string(), items);
}

LevelCheckReport Validate(const StageDataSO& stage, const std::string& label,
                          const ItemDataSO* items) {
    LevelCheckReport report;
    for (auto& line : stage.CheckMathItem()) report.Lines.push_back(std::move(line));
    for (const auto& issue : CheckStageInvariants(stage, label, items)) {
        report.Lines.push_back(issue.ToString());
        report.Passed = false;
    }
    if (items)
        for (const auto& line : KindLooks::Check(stage.Config.ItemSet, *items))
            report.Lines.push_back(label + ": " + line);
    // Sum and look-alike lines fail the level too, though they leave the flag alone. This has to
    // run before the "valid" line is added, or that line would itself count as a finding.
    if (!report.Lines.empty()) report.Passed = false;
    if (report.Passed) report.Lines.push_back(label + ": valid");
    return report;
}

namespace {

void AddPlan(LevelCheckReport& report, const BoardLayout& layout, const StageSolver::Result& plan) {
    for (size_t i = 0; i < plan.Plan.size(); ++i)
        report.Lines.push_back(fmt::format("  {:3}. {}", i + 1, plan.Plan[i].Describe(layout)));
}

// A plan of 20 moves needs 4 * 20 + 30 = 110 s: a countdown of 110 passes and 109 fails. Levels
// without a time limit are skipped.
void CheckTime(LevelCheckReport& report, const std::filesystem::path& file,
               const StageDataConfig& config, int moves) {
    if (config.LimitData.Type != LimitType::Time) return;
    const float limit = config.LimitData.LimitValue;
    const int needed = 4 * moves + 30;
    if (limit >= static_cast<float>(needed)) return;
    report.Passed = false;
    report.Lines.push_back(fmt::format("{}: countdown {} s is under 4 s a move plus 30 s ({} s)",
                                       file.string(), limit, needed));
}

}  // namespace

LevelCheckReport Solve(const std::filesystem::path& file) {
    auto stage = StageDataSO::Load(file);
    if (!stage) return {false, {stage.Error()}};
    auto layout = BoardLayout::FromStage(stage.Value().Config);
    if (!layout) return {false, {file.string() + ": " + layout.Error()}};
    const auto& board = layout.Value();
    LevelCheckReport report;
    const auto plans = StageSolver::SolvePreferringShutLids(board);
    const auto& plan = plans.Preferred();
    // Only a found plan goes on. "Undecided" means the search ended without proof either way, and
    // it fails the level just as "unwinnable" does.
    if (plan.Outcome != StageSolver::Status::Winnable) {
        const char* what =
            plan.Outcome == StageSolver::Status::Unwinnable ? "unwinnable" : "undecided";
        const size_t states = plans.Shut.StatesSearched + plans.Lid.StatesSearched;
        return {false, {fmt::format("{}: {} ({} states searched)", file.string(), what, states)}};
    }
    const int merges = board.TotalSkewers() / 3;
    report.Lines.push_back(
        fmt::format("{}: winnable in {} moves ({}{}), {} merges ({} states searched)",
                    file.string(), plan.Plan.size(), plan.Shortest ? "shortest" : "near-shortest",
                    plans.NeedsLid() ? ", needs an advert lid opened" : "", merges,
                    plans.Shut.StatesSearched + plans.Lid.StatesSearched));
    report.Lines.push_back("  trays as the game names them: Tray $0 is the first spawned tray");
    AddPlan(report, board, plan);
    // When the preferred plan already needs a lid, the lid plan is the one listed above, so it is
    // not listed twice.
    if (!plans.NeedsLid() && plans.Lid.Outcome == StageSolver::Status::Winnable) {
        report.Lines.push_back(
            fmt::format("  shorter with an advert lid opened: {} moves", plans.Lid.Plan.size()));
        AddPlan(report, board, plans.Lid);
    }
    // The move budget equals the number of merges, which leaves no move that does not complete
    // one.
    if (StageSolver::PlanWithin(board, merges, true) == StageSolver::Status::Winnable)
        report.Lines.push_back("  every merge can be made by a direct placement");
    // Time is counted on the plan's drags, while the heading counts all its steps.
    CheckTime(report, file, stage.Value().Config, plan.Drags());
    return report;
}

}  // namespace LevelCheck
