#pragma once

#include <string>
#include <vector>

#include "levels/records/StageDataConfig.h"
#include "levels/rules/FairPlay.h"
#include "levels/rules/StageSolver.h"

// What a level designer needs to know about one level: its shortest plan, how hard it is and
// why, whether it needs an advert lid or gains from a booster, and how fair its hidden skewers
// and customer orders are to a player who sees only what the game shows.
struct LevelReport {
    StageSolver::Plans Plans;
    int Drags = 0;  // of the preferred plan
    int Merges = 0;
    size_t StatesSearched = 0;

    // Solver statistics behind the difficulty score.
    double Branching = 0;    // legal actions per state along the plan
    double DeadEnds = 0;     // share of merge-first random playouts that get stuck
    double HiddenDepth = 0;  // rows of hiding per skewer: covered and deep rows, averaged
    double Score = 0;

    // Booster number and the drags (the booster's use included) when using it at the start
    // shortens the plan.
    struct BoosterGain {
        int Booster = 0;
        int Drags = 0;
    };
    std::vector<BoosterGain> Boosters;

    FairPlay::Result Fair;

    // `boosters` false leaves the booster check out (a list's lint does not read it).
    static LevelReport Make(const StageDataConfig& config, const FairPlay::Options& fair,
                            bool boosters = true);
    // Everything but the fairness games, which are measured only on a level proven winnable;
    // the two parts may run side by side.
    static LevelReport Solve(const StageDataConfig& config, bool boosters = true);
    bool Proven() const { return Plans.Preferred().Outcome == StageSolver::Status::Winnable; }
    static double DifficultyScore(int drags, double branching, double deadEnds, double hidden);
};
