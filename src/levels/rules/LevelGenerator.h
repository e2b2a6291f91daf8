#pragma once

#include <optional>
#include <random>
#include <string>

#include "levels/records/ItemDataSO.h"
#include "levels/records/StageDataSO.h"
#include "levels/rules/FairPlay.h"
#include "levels/rules/LevelDesign.h"
#include "levels/rules/StageSolver.h"

// Makes levels from recipes: many random boards, each proven by the solver, keeping the one
// whose shortest plan is closest to the wanted difficulty and, when the recipe asks, that a
// player who sees only what the game shows clears; its times then come from that player.
class LevelGenerator {
  public:
    struct Level {
        StageDataSO Stage;
        StageSolver::Result Plan;  // shortest plan with advert lids left shut
        int Merges = 0;
        FairPlay::Result Fair;  // the visible-info player on the level as timed
    };

    // Kinds come from the item table, chosen so that none look alike.
    static std::optional<Level> Generate(const LevelDesign& design, const ItemDataSO& items);
    // The most kinds a candidate of the recipe draws, one per merge at most; when the table has
    // not that many that look apart, every candidate comes out empty.
    static int KindsAsked(const LevelDesign& design);
    static bool KindsLookApart(const LevelDesign& design, const ItemDataSO& items);

    // A countdown that gives 4 s per move of the shortest plan plus 30 s, in tens of seconds.
    static int TimeLimitFor(int moves);
    // Where the k-th of n trays stands on the board (world units, board centre at the origin).
    static engine::Vec3 BoardPosition(int k, int n);
    static Vector2Int GridCell(int k, int n);

  private:
    static StageDataConfig Candidate(const LevelDesign& design, const ItemDataSO& items,
                                     std::mt19937& rng);
    static void SetLimits(StageDataConfig& config, const LevelDesign& design, const Level& level);
};
