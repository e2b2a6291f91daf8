/*
 * Solves a level, then replays the winning plan, plays random games and scans the config to
 * explain how hard the plan is. BoardRules and StageSolver work on a BoardLayout built from the
 * config, while the booster checks edit copies of the config itself and solve each copy afresh.
 * Tray, row and slot numbers in the helpers therefore index TrayData, and removing a row shifts
 * them. Fairness is measured last, and only when a winning plan was found.
 */
#include "levels/rules/LevelReport.h"

#include <algorithm>
#include <optional>
#include <random>

#include "levels/rules/BoardRules.h"

namespace {

// The share moves in steps of 1/64: 16 stuck games give 0.25, which adds 7.5 to the score.
constexpr int PLAYOUTS = 64;

// Replays the plan from the initial board, counting the choices before each step. Lid openings are
// not counted as choices, even when the plan itself opens one.
double MeanBranching(const BoardLayout& layout, const std::vector<BoardAction>& plan) {
    const BoardRules rules(layout);
    BoardState state = BoardState::Initial(layout);
    std::vector<BoardAction> actions;
    size_t total = 0;
    for (const auto& step : plan) {
        rules.LegalActions(state, false, actions);
        total += actions.size();
        state = rules.Apply(state, step);
    }
    // A board won at the outset has an empty plan, which would otherwise divide by zero.
    return plan.empty() ? 0 : double(total) / plan.size();
}

// A player who takes a merge whenever one is on offer and otherwise moves at random: how often
// the board jams says how unforgiving it is.
double DeadEndShare(const BoardLayout& layout) {
    const BoardRules rules(layout);
    // The fixed seed gives the same level the same share on each run, so scores can be compared.
    std::mt19937 rng(7);
    std::vector<BoardAction> actions;
    // Random moves can circle without end, so a game is cut off: 9 skewers allow 76 steps.
    const int cap = 4 * layout.TotalSkewers() + 40;
    int stuck = 0;
    for (int p = 0; p < PLAYOUTS; ++p) {
        BoardState state = BoardState::Initial(layout);
        for (int step = 0; step < cap && !rules.IsWon(state); ++step) {
            rules.LegalActions(state, false, actions);
            if (actions.empty()) break;
            const int before = rules.Remaining(state);
            // Points at `next`, which is declared outside the loop over actions so that the merged
            // state outlives the break.
            const BoardState* chosen = nullptr;
            BoardState next;
            for (const auto& a : actions) {
                next = rules.Apply(state, a);
                if (rules.Remaining(next) < before) {
                    chosen = &next;
                    break;
                }
            }
            if (!chosen) {
                next = rules.Apply(state, actions[rng() % actions.size()]);
                chosen = &next;
            }
            state = *chosen;
        }
        // Running into the cap counts as stuck just as a board with no legal action does.
        if (!rules.IsWon(state)) ++stuck;
    }
    return double(stuck) / PLAYOUTS;
}

// Each covered skewer counts the rows it waits plus one for its cover; each skewer in a row
// deeper than the preview counts the rows it waits behind the preview.
double Hiding(const StageDataConfig& config) {
    int skewers = 0;
    int hidden = 0;
    for (const auto& tray : config.TrayData) {
        if (tray.Disable) continue;
        // A locked tray without an advert lid shows no row, so even its front row can count as
        // hidden. In an open tray a covered skewer in row 3 adds 2 + 1 = 3, and an uncovered one
        // in row 1 adds 0.
        const int shown = tray.IsSkewerLocked() && !tray.IsAds ? 0 : 1;  // rows in full view
        for (int r = 0; r < static_cast<int>(tray.RowSkewerDatas.size()); ++r)
            for (const auto& s : tray.RowSkewerDatas[r].SkewerDatas) {
                if (s.IsEmpty()) continue;
                ++skewers;
                if (r >= shown) hidden += std::max(0, r - shown) + (s.IsSecret ? 1 : 0);
            }
    }
    return skewers ? double(hidden) / skewers : 0;
}

// A position in the config, good only until a row of its tray is erased.
struct SkewerAt {
    int Tray, Row, Slot;
};

std::vector<int> SpawnedTrays(const StageDataConfig& config) {
    std::vector<int> trays;
    for (int t = 0; t < static_cast<int>(config.TrayData.size()); ++t)
        if (!config.TrayData[t].Disable) trays.push_back(t);
    return trays;
}

bool Open(const TrayData& tray) {
    return !tray.IsAds && !tray.IsSkewerLocked();
}

SkewerData& At(StageDataConfig& config, const SkewerAt& p) {
    return config.TrayData[p.Tray].RowSkewerDatas[p.Row].SkewerDatas[p.Slot];
}

// A tray whose standing row is now empty brings the next one forward.
void NextRowIfEmpty(StageDataConfig& config, int t) {
    // The last row stays even when empty, so a tray that had rows keeps a front row to look at.
    auto& rows = config.TrayData[t].RowSkewerDatas;
    if (rows.size() > 1 && !rows.front().HasAnySkewer()) rows.erase(rows.begin());
}

// Merges the skewer at `target` with the two nearest (by row) of its kind elsewhere.
bool ForceMerge(StageDataConfig& config, const SkewerAt& target) {
    // The target must not be an empty slot, since its ID is what the search matches. Rows of shut
    // and locked trays are searched too.
    const int kind = At(config, target).ID;
    std::vector<SkewerAt> found;
    for (int t : SpawnedTrays(config)) {
        const auto& rows = config.TrayData[t].RowSkewerDatas;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r)
            for (int s = 0; s < static_cast<int>(rows[r].SkewerDatas.size()); ++s)
                if (rows[r].SkewerDatas[s].ID == kind &&
                    !(t == target.Tray && r == target.Row && s == target.Slot))
                    found.push_back({t, r, s});
    }
    // Nothing has been changed yet, so a failed merge leaves the config as it was.
    if (found.size() < 2) return false;
    // The stable sort settles ties within a row by tray, then slot, which keeps the result
    // repeatable.
    std::stable_sort(found.begin(), found.end(),
                     [](const SkewerAt& a, const SkewerAt& b) { return a.Row < b.Row; });
    // All three slots are cleared before any row moves up; erasing a row earlier would make a
    // position in the same tray point at the wrong skewer.
    for (const auto& p : {target, found[0], found[1]}) At(config, p) = {};
    for (const auto& p : {target, found[0], found[1]}) NextRowIfEmpty(config, p.Tray);
    return true;
}

std::vector<SkewerAt> Standing(const StageDataConfig& config) {
    std::vector<SkewerAt> standing;
    for (int t : SpawnedTrays(config)) {
        const auto& tray = config.TrayData[t];
        if (!Open(tray) || tray.RowSkewerDatas.empty()) continue;
        const auto& slots = tray.RowSkewerDatas[0].SkewerDatas;
        // The config may list more or fewer slots than the tray type holds, so the smaller number
        // rules.
        for (int s = 0; s < std::min(SlotCount(tray.Type), static_cast<int>(slots.size())); ++s)
            if (!slots[s].IsEmpty()) standing.push_back({t, 0, s});
    }
    return standing;
}

// Booster 2: standing skewers sorted by kind into the same slots, then full trays merge.
StageDataConfig Regrouped(StageDataConfig config) {
    const auto standing = Standing(config);
    std::vector<SkewerData> skewers;
    skewers.reserve(standing.size());
    for (const auto& p : standing) skewers.push_back(At(config, p));
    std::stable_sort(skewers.begin(), skewers.end(),
                     [](const SkewerData& a, const SkewerData& b) { return a.ID < b.ID; });
    // Only filled slots are rewritten, from copies taken beforehand: kinds 5, 2, 5, 2, 2 become 2,
    // 2, 2, 5, 5. No row has moved yet, so the positions still hold.
    for (size_t i = 0; i < standing.size(); ++i) At(config, standing[i]) = {skewers[i].ID, false};
    for (int t : SpawnedTrays(config)) {
        auto& tray = config.TrayData[t];
        if (!Open(tray) || SlotCount(tray.Type) < 3 || tray.RowSkewerDatas.empty()) continue;
        auto& slots = tray.RowSkewerDatas[0].SkewerDatas;
        if (slots.size() >= 3 && !slots[0].IsEmpty() && slots[0].ID == slots[1].ID &&
            slots[1].ID == slots[2].ID) {
            for (auto& s : slots) s = {};
            NextRowIfEmpty(config, t);
        }
    }
    return config;
}

// Drags to win with lids shut. Nothing comes back when the layout cannot be built, the board is
// unwinnable or the search runs out of states, so a booster that leaves such a board is not
// offered.
std::optional<int> DragsOf(const StageDataConfig& config) {
    auto layout = BoardLayout::FromStage(config);
    if (!layout) return std::nullopt;
    StageSolver::Options options;
    options.AllowLids = false;
    options.MaxStates = 300'000;
    const auto result = StageSolver::Solve(layout.Value(), options);
    if (result.Outcome != StageSolver::Status::Winnable) return std::nullopt;
    return result.Drags();
}

std::vector<LevelReport::BoosterGain> BoosterGains(const StageDataConfig& config, int drags) {
    std::vector<LevelReport::BoosterGain> gains;
    auto offer = [&](int booster, std::optional<int> after) {
        // Using the booster costs one drag: against 12 drags, a board left with 10 is listed as
        // 11, while one left with 11 only ties and is dropped.
        if (after && *after + 1 < drags) gains.push_back({booster, *after + 1});
    };
    const auto standing = Standing(config);
    if (!standing.empty()) {
        StageDataConfig first = config;
        // Booster 1 is tried on the first standing skewer alone, whereas booster 4 below tries
        // each tray and keeps the best.
        if (ForceMerge(first, standing.front())) offer(1, DragsOf(first));
    }
    offer(2, DragsOf(Regrouped(config)));
    std::optional<int> best;
    for (int t : SpawnedTrays(config)) {
        StageDataConfig picked = config;
        bool any = false;
        // An earlier merge may have emptied this slot, hence the check. ForceMerge stands left of
        // `||` so that it still runs once `any` is true.
        for (const auto& p : Standing(config))
            if (p.Tray == t && !At(picked, p).IsEmpty()) any = ForceMerge(picked, p) || any;
        if (!any) continue;
        const auto after = DragsOf(picked);
        if (after && (!best || *after < *best)) best = after;
    }
    offer(4, best);
    return gains;
}

}  // namespace

double LevelReport::DifficultyScore(int drags, double branching, double deadEnds, double hidden) {
    // 20 drags, branching 5, dead ends 0.25 and hiding 0.5 give 20 + 10 + 7.5 + 20 = 57.5.
    return drags + 2 * branching + 30 * deadEnds + 40 * hidden;
}

LevelReport LevelReport::Make(const StageDataConfig& config, const FairPlay::Options& fair,
                              bool boosters) {
    LevelReport report = Solve(config, boosters);
    if (report.Proven()) report.Fair = FairPlay::Measure(config, fair);
    return report;
}

LevelReport LevelReport::Solve(const StageDataConfig& config, bool boosters) {
    LevelReport report;
    auto layout = BoardLayout::FromStage(config);
    if (!layout) return report;
    const auto& board = layout.Value();
    report.Plans = StageSolver::SolvePreferringShutLids(board);
    report.StatesSearched = report.Plans.Shut.StatesSearched + report.Plans.Lid.StatesSearched;
    report.Merges = board.TotalSkewers() / 3;
    const auto& plan = report.Plans.Preferred();
    // An unproven level keeps its search results and merge count, but its difficulty figures stay
    // zero.
    if (plan.Outcome != StageSolver::Status::Winnable) return report;
    report.Drags = plan.Drags();
    report.Branching = MeanBranching(board, plan.Plan);
    report.DeadEnds = DeadEndShare(board);
    report.HiddenDepth = Hiding(config);
    report.Score =
        DifficultyScore(report.Drags, report.Branching, report.DeadEnds, report.HiddenDepth);
    if (boosters) report.Boosters = BoosterGains(config, report.Drags);
    return report;
}
