/*
 * Loads a set of level files, solves each and measures its fairness games on a pool of threads,
 * then puts the findings into words. Survey splits the work into tasks, runs them heaviest first
 * and joins the two halves of each level at the end. Describe and FairSeconds only read the
 * finished reports, so they belong after Survey.
 */
#include "LevelSurvey.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "FairCache.h"
#include "Workers.h"
#include "levels/rules/FairTimes.h"

namespace {

// One piece of a survey: a level's solver work or its fairness games, which take most of the
// time. Pieces start heaviest first so that no big level is left running alone at the end.
struct Task {
    // Index into both the levels and the games of the survey, which run parallel to the files.
    size_t Level;
    bool Fairness;
    // Only compared with other tasks' costs to set the order; it is not a time.
    long Cost;
    std::string Key;  // of the games in the fairness cache
};

// Rough work of a level's fairness games: searches grow with the board, and a level with
// customers plays more games.
long FairnessCost(const StageDataConfig& config) {
    long skewers = 0;
    for (const auto& tray : config.TrayData)
        for (const auto& row : tray.RowSkewerDatas)
            for (const auto& skewer : row.SkewerDatas) skewers += skewer.IsEmpty() ? 0 : 1;
    // For 30 filled skewers this gives 900 * 8 = 7200, or 900 * 20 = 18000 with customers. Empty
    // places do not count.
    return skewers * skewers * (config.ShipperData.Active ? 20 : 8);
}

}  // namespace

std::vector<SurveyedLevel> Survey(const std::vector<std::filesystem::path>& files,
                                  const FairPlay::Options& fair, bool boosters) {
    // Sized once before any thread starts. Workers then write to separate elements or members
    // without a lock, and the results keep the files' order whatever order the tasks end in.
    std::vector<SurveyedLevel> levels(files.size());
    // Kept apart from the reports because a level's two tasks may run at the same time, and the
    // solver task assigns the whole Report, which would overwrite games stored inside it.
    std::vector<FairPlay::Result> games(files.size());
    std::vector<Task> tasks;
    for (size_t i = 0; i < files.size(); ++i) {
        auto& level = levels[i];
        level.File = files[i];
        auto stage = StageDataSO::Load(files[i]);
        if (!stage) {
            // A level that fails to load gets no tasks, but it keeps its place in the result with
            // the error text and an untouched report.
            level.Error = stage.Error();
            continue;
        }
        level.Stage = std::move(stage).Value();
        const long cost = FairnessCost(level.Stage.Config);
        std::string key = FairCache::Key(files[i], fair);
        // A cached result saves only the fairness games; the solver task below is queued either
        // way.
        if (auto kept = FairCache::Find(key))
            games[i] = std::move(*kept);
        else
            tasks.push_back({i, true, cost, std::move(key)});
        // Solving is ranked at an eighth of the same level's games, so a cost of 7200 gives 900.
        // Its key stays empty because solver results are not cached.
        tasks.push_back({i, false, cost / 8, {}});
    }
    // Equal costs stay in file order, as the sort is stable.
    std::stable_sort(tasks.begin(), tasks.end(),
                     [](const Task& a, const Task& b) { return a.Cost > b.Cost; });
    std::atomic<size_t> next = 0;
    auto work = [&] {
        // The shared counter walks the sorted list, so the heaviest tasks are taken first and each
        // is taken by one worker.
        for (size_t k = next++; k < tasks.size(); k = next++) {
            const Task& task = tasks[k];
            const auto& config = levels[task.Level].Stage.Config;
            if (task.Fairness) {
                games[task.Level] = FairPlay::Measure(config, fair);
                FairCache::Keep(task.Key, games[task.Level]);
            } else {
                levels[task.Level].Report = LevelReport::Solve(config, boosters);
            }
        }
    };
    const unsigned threads = Workers();
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (auto& thread : pool) thread.join();
    // Games on a level that is not proven winnable say nothing.
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].Report.Proven()) levels[i].Report.Fair = std::move(games[i]);
    return levels;
}

int FairSeconds(const LevelReport& report) {
    return FairTimes::FairSeconds(report.Fair);
}

std::vector<std::string> Describe(const SurveyedLevel& level) {
    // A failed load leaves nothing else to report, so the error is the only line.
    if (!level.Error.empty()) return {level.Error};
    const auto& r = level.Report;
    const auto& plan = r.Plans.Preferred();
    const std::string name = level.File.string();
    // Without a winning plan the drag, difficulty and fairness figures have no meaning, so one
    // line with the verdict is all that is returned.
    if (plan.Outcome != StageSolver::Status::Winnable)
        return {fmt::format(
            "{}: {} ({} states searched)", name,
            plan.Outcome == StageSolver::Status::Unwinnable ? "unwinnable" : "undecided",
            r.StatesSearched)};
    std::vector<std::string> lines;
    lines.push_back(fmt::format("{}: {} drags, {} merges, {} plan, {} states searched", name,
                                r.Drags, r.Merges, plan.Shortest ? "shortest" : "near-shortest",
                                r.StatesSearched));
    lines.push_back(
        fmt::format("  difficulty {:.1f}: branching {:.1f}, dead ends {:.0f} %, "
                    "hidden depth {:.2f}",
                    r.Score, r.Branching, 100 * r.DeadEnds, r.HiddenDepth));
    // Three cases: the level needs the lid, it can do without but a plan with the lid was found,
    // or no such plan was found. In the second, 40 drags against 36 with the lid reads as saving
    // 4.
    if (r.Plans.NeedsLid())
        lines.push_back("  advert lid: must be opened");
    else if (r.Plans.Lid.Outcome == StageSolver::Status::Winnable)
        lines.push_back(fmt::format("  advert lid: not needed; opening one saves {} drags",
                                    r.Drags - r.Plans.Lid.Drags()));
    else
        lines.push_back("  advert lid: not needed");
    std::string boosters;
    for (const auto& b : r.Boosters)
        boosters += fmt::format("{}booster {} at the start: {} drags", boosters.empty() ? "" : "; ",
                                b.Booster, b.Drags);
    lines.push_back("  boosters: " + (boosters.empty() ? "none shortens the plan" : boosters));
    const auto& fair = r.Fair;
    const auto& limit = level.Stage.Config.LimitData;
    // The cast drops any fraction of the limit, so 90.5 shows as 90. Fair seconds are worked out
    // only for levels with a countdown.
    const std::string clock = limit.Type == LimitType::Time
                                  ? fmt::format("limit {} s, fair needs {} s",
                                                static_cast<int>(limit.LimitValue), FairSeconds(r))
                                  : std::string("no countdown");
    lines.push_back(
        fmt::format("  fairness: {} hidden skewers; won {} of {} in time ({:.0f} %), "
                    "{} cleared, 95 % within {} drags; {}",
                    fair.HiddenSkewers, fair.WinsInTime, fair.Games, 100 * fair.WinRate(),
                    fair.Wins, fair.DragsAt(0.95), clock));
    if (level.Stage.Config.ShipperData.Active)
        lines.push_back(
            fmt::format("  customers, each order served first: won {} of {} "
                        "({:.0f} %), {} lost to an order",
                        fair.WinsInTime, fair.Games, 100 * fair.WinRate(), fair.OrdersMissed));
    return lines;
}
