/*
 * Draws random boards from a recipe, keeps those the solver proves winnable, and returns the one
 * closest to the wanted difficulty. Each board is filled, locked, covered and laid out by
 * Candidate, then scored by how many drags its plan needs beyond one per merge. Times are set only
 * afterwards, since they depend on the plan. If the recipe asks for fair checks, the closest
 * boards are also played by the visible-info player, which may adjust their times and decides
 * which is returned. One random generator runs through all draws, so their order is part of what a
 * seed means.
 */
#include "levels/rules/LevelGenerator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

#include "levels/records/KindLooks.h"
#include "levels/records/StageInvariants.h"
#include "levels/rules/BoardLayout.h"
#include "levels/rules/FairTimes.h"

namespace {

constexpr float COLUMN_PITCH = 1.75f;
constexpr float ROW_PITCH = 1.9f;
constexpr size_t CANDIDATE_STATES = 400'000;
constexpr double FAIR_SHARE = 0.95;

int Columns(int n) {
    return n <= 4 ? 2 : 3;
}

int RoundUpTen(int seconds) {
    return (seconds + 9) / 10 * 10;
}

struct Position {
    int Tray, Row, Slot;
};

TrayData EmptyTray(TrayType type, int rows) {
    TrayData tray;
    tray.Type = type;
    tray.RowSkewerDatas.assign(rows, RowSkewerData{std::vector<SkewerData>(SlotCount(type))});
    return tray;
}

// Deals kinds in threes, in rotation, so each kind's count divides by three. With 12 skewers and 3
// kinds the first kind gets 6 and the others 3 each. `skewers` must be a multiple of three and
// `ids` must hold at least `kinds` entries.
std::vector<int> ShuffledSkewers(int skewers, int kinds, const std::vector<int>& ids,
                                 std::mt19937& rng) {
    std::vector<int> pool;
    for (int k = 0; pool.size() < static_cast<size_t>(skewers); k = (k + 1) % kinds)
        pool.insert(pool.end(), 3, ids[k]);
    std::shuffle(pool.begin(), pool.end(), rng);
    return pool;
}

// Relies on the triple trays being the first `triples` entries, so it must run before the trays
// are shuffled. Fewer locks than asked may be set when too few trays qualify.
void AddLocks(StageDataConfig& config, int locks, int triples, std::mt19937& rng) {
    std::vector<int> order(triples);
    std::iota(order.begin(), order.end(), 0);
    std::shuffle(order.begin(), order.end(), rng);
    for (int t : order) {
        if (locks == 0) return;
        auto& tray = config.TrayData[t];
        if (tray.RowSkewerDatas.size() < 2) continue;
        std::vector<int> kinds;
        for (int id : config.ItemSet) {
            int inside = 0;
            int all = 0;
            for (size_t o = 0; o < config.TrayData.size(); ++o)
                for (const auto& row : config.TrayData[o].RowSkewerDatas)
                    for (const auto& s : row.SkewerDatas) {
                        all += s.ID == id ? 1 : 0;
                        inside += s.ID == id && static_cast<int>(o) == t ? 1 : 0;
                    }
            // The kind that opens a tray must have no skewer inside it, since those would be shut
            // behind the lock, and must have a full three elsewhere to merge.
            if (inside == 0 && all >= 3) kinds.push_back(id);
        }
        if (kinds.empty()) continue;
        tray.BlockSkewerId = kinds[std::uniform_int_distribution<size_t>(0, kinds.size() - 1)(rng)];
        --locks;
    }
}

}  // namespace

int LevelGenerator::TimeLimitFor(int moves) {
    return RoundUpTen(4 * moves + 30);
}

Vector2Int LevelGenerator::GridCell(int k, int n) {
    const int columns = Columns(n);
    return {k % columns, k / columns};
}

engine::Vec3 LevelGenerator::BoardPosition(int k, int n) {
    const int columns = Columns(n);
    const int rows = (n + columns - 1) / columns;
    const Vector2Int cell = GridCell(k, n);
    const int inRow = std::min(columns, n - cell.y * columns);
    const float x = (cell.x - (inRow - 1) / 2.f) * COLUMN_PITCH;
    const float y = ((rows - 1) / 2.f - cell.y) * ROW_PITCH;
    return {std::round(x * 100) / 100, std::round(y * 100) / 100, 0};
}

StageDataConfig LevelGenerator::Candidate(const LevelDesign& design, const ItemDataSO& items,
                                          std::mt19937& rng) {
    StageDataConfig config;
    config.Id = design.Id;
    // The range must not be reversed: MinRows may not exceed MaxRows.
    std::uniform_int_distribution<int> depth(design.MinRows, design.MaxRows);
    for (int t = 0; t < design.Triples; ++t)
        config.TrayData.push_back(EmptyTray(TrayType::Triple, depth(rng)));
    // A tray gets one row even when no skewers go behind it.
    const int bufferRows = std::max(design.BufferRows, 1);
    for (int t = 0; t < design.Doubles; ++t)
        config.TrayData.push_back(EmptyTray(TrayType::Double, bufferRows));
    for (int t = 0; t < design.Singles; ++t)
        config.TrayData.push_back(EmptyTray(TrayType::Single, bufferRows));

    std::vector<Position> positions;
    for (int t = 0; t < static_cast<int>(config.TrayData.size()); ++t) {
        const auto& tray = config.TrayData[t];
        const bool buffer = tray.Type != TrayType::Triple;
        // These trays stay empty and serve as room to move skewers.
        if (buffer && design.BufferRows == 0) continue;
        for (int r = 0; r < static_cast<int>(tray.RowSkewerDatas.size()); ++r)
            for (int s = 0; s < SlotCount(tray.Type); ++s) positions.push_back({t, r, s});
    }
    std::shuffle(positions.begin(), positions.end(), rng);
    // Leave the free slots where a row keeps at least one skewer.
    std::vector<int> emptiesPerRow(config.TrayData.size() * 64, 0);
    std::vector<Position> filled;
    // Two triple trays of 3 rows have 18 places; 5 merges fill 15, so 3 are free. A recipe asking
    // for more than fits makes this negative, and then no place is freed.
    int free = static_cast<int>(positions.size()) - 3 * design.Merges;
    for (const auto& p : positions) {
        int& empties = emptiesPerRow[p.Tray * 64 + p.Row];
        const int slots = SlotCount(config.TrayData[p.Tray].Type);
        // A triple row gives up at most two places, a double row one and a single row none.
        if (free > 0 && empties + 1 < slots) {
            ++empties;
            --free;
        } else {
            filled.push_back(p);
        }
    }
    // Rounds down to whole threes and to what fits. Places in `filled` beyond this count stay
    // empty.
    const int skewers = std::min(static_cast<int>(filled.size()) / 3, design.Merges) * 3;
    // One kind per three skewers at most, so no kind in the set goes without skewers.
    const int kinds = std::max(1, std::min(design.Kinds, skewers / 3));
    config.ItemSet = KindLooks::Pick(kinds, items, rng);
    // No set of kinds was found; Generate recognises the empty ItemSet and skips the board.
    if (config.ItemSet.empty()) return config;
    const auto pool = ShuffledSkewers(skewers, kinds, config.ItemSet, rng);
    for (int i = 0; i < skewers; ++i) {
        const auto& p = filled[i];
        config.TrayData[p.Tray].RowSkewerDatas[p.Row].SkewerDatas[p.Slot].ID = pool[i];
    }
    AddLocks(config, design.Locks, design.Triples, rng);
    std::bernoulli_distribution covered(design.Covered);
    for (auto& tray : config.TrayData)
        for (size_t r = 0; r < tray.RowSkewerDatas.size(); ++r)
            for (auto& s : tray.RowSkewerDatas[r].SkewerDatas)
                s.IsSecret = !s.IsEmpty() && (r > 0 || tray.IsSkewerLocked()) && covered(rng);
    // Added after the filling, so no skewer is ever dealt to a lidded tray.
    for (int a = 0; a < design.AdTrays; ++a) {
        auto tray = EmptyTray(a % 2 == 0 ? TrayType::Double : TrayType::Triple, 1);
        tray.IsAds = true;
        config.TrayData.push_back(std::move(tray));
    }
    // Shuffle where the trays stand so buffers and lids are not always last.
    std::shuffle(config.TrayData.begin(), config.TrayData.end(), rng);
    // Positions follow the shuffled index, so they are assigned last.
    const int n = static_cast<int>(config.TrayData.size());
    for (int k = 0; k < n; ++k) {
        config.TrayData[k].GridPosition = GridCell(k, n);
        config.TrayData[k].WorldPosition = BoardPosition(k, n);
    }
    return config;
}

void LevelGenerator::SetLimits(StageDataConfig& config, const LevelDesign& design,
                               const Level& level) {
    const int moves = level.Plan.Drags();
    if (design.Timed) {
        config.LimitData.Type = LimitType::Time;
        config.LimitData.LimitValue =
            static_cast<float>(std::max(design.TimeFloor, TimeLimitFor(moves)));
    }
    if (!design.Shippers) return;
    // Orders get the share of the plan their merges take, twice over, at 4 s a move plus 30 s.
    const double perMerge = static_cast<double>(moves) / std::max(level.Merges, 1);
    // With 24 moves for 8 merges, a merge takes 3. One kind gets 30 + 4 * 6 = 54, rounded to 60 s,
    // and two get 30 + 4 * 12 = 78, rounded to 80 s.
    auto seconds = [&](int kinds) {
        return RoundUpTen(30 + 4 * static_cast<int>(std::ceil(2 * perMerge * kinds)));
    };
    config.ShipperData.Active = true;
    config.ShipperData.PercentMergedItem = 30;
    config.ShipperData.ShipperDataDetails = {{1, seconds(1), ItemShipperOption::FirstLayer},
                                             {2, seconds(2), ItemShipperOption::Random}};
}

// The most kinds Candidate will ask for; it may ask for fewer when the board has too few places.
int LevelGenerator::KindsAsked(const LevelDesign& design) {
    return std::max(1, std::min(design.Kinds, design.Merges));
}

// Which kinds look apart does not hang on the draw, so any seed tells.
bool LevelGenerator::KindsLookApart(const LevelDesign& design, const ItemDataSO& items) {
    std::mt19937 rng(design.Seed);
    return !KindLooks::Pick(KindsAsked(design), items, rng).empty();
}

std::optional<LevelGenerator::Level> LevelGenerator::Generate(const LevelDesign& design,
                                                              const ItemDataSO& items) {
    std::mt19937 rng(design.Seed);
    // Proven candidates by how near their plan comes to the wanted difficulty.
    std::vector<std::pair<int, Level>> proven;
    for (int c = 0; c < design.Candidates; ++c) {
        StageDataConfig config = Candidate(design, items, rng);
        // A full row of one kind waits for a lift to merge, which players take for a fault.
        if (config.ItemSet.empty() || !RowsOfThreeAlike(config, design.Id).empty()) continue;
        auto layout = BoardLayout::FromStage(config);
        if (!layout) continue;
        StageSolver::Options options;
        // The board must be winnable with its advert lids shut, so they are never required.
        options.AllowLids = false;
        options.MaxStates = CANDIDATE_STATES;
        auto plan = StageSolver::Solve(layout.Value(), options);
        // Drops boards the search could not decide as well as unwinnable ones.
        if (plan.Outcome != StageSolver::Status::Winnable) continue;
        const int merges = layout.Value().TotalSkewers() / 3;
        const int extra = plan.Drags() - merges;
        if (extra < design.MinExtraMoves) continue;
        // The plan found may not be the shortest, so its extra moves alone do not prove
        // difficulty. This demands proof that one move per merge is not enough; an undecided
        // answer rejects the board.
        if (design.MinExtraMoves > 0 && StageSolver::PlanWithin(layout.Value(), merges, false) !=
                                            StageSolver::Status::Unwinnable)
            continue;
        Level level;
        level.Stage.Config = std::move(config);
        level.Stage.SetName(design.Id);
        level.Plan = std::move(plan);
        level.Merges = merges;
        // A plan of 26 drags for 20 merges has 6 extra; with a target of 4 it scores 2.
        const int score = std::abs(extra - design.TargetExtraMoves);
        proven.emplace_back(score, std::move(level));
        // An exact match ends the search only without fair checks, which need further boards to
        // choose from.
        if (score == 0 && design.FairChecks == 0) break;
    }
    // Stable, so equal scores keep the order they were drawn in.
    std::stable_sort(proven.begin(), proven.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    if (proven.empty()) return std::nullopt;
    // The nearest candidate that a player who sees only what the game shows clears, over as many
    // games as the recipe asks, timed by that player; when none of those tried is, the one it
    // clears most often.
    std::optional<Level> fairest;
    const int checks = std::min<int>(design.FairChecks, static_cast<int>(proven.size()));
    // Runs once even without fair checks, to set the limits of the nearest board and return it.
    for (int i = 0; i < std::max(checks, 1); ++i) {
        Level& level = proven[i].second;
        SetLimits(level.Stage.Config, design, level);
        if (checks == 0) return std::move(level);
        FairTimes::Set(level.Stage.Config, FairPlay::Options{}, level.Fair);
        // Needs both enough games and enough wins in time: 19 of 20 is just enough. A board with
        // no games played never counts as fair.
        const bool fair = level.Fair.Games >= std::max(design.MinFairGames, 1) &&
                          level.Fair.WinRate() >= FAIR_SHARE;
        // A strict comparison, so on a tie the board nearer the target stays.
        if (!fairest || level.Fair.WinRate() > fairest->Fair.WinRate()) fairest = level;
        if (fair) return std::move(level);
    }
    return fairest;
}
