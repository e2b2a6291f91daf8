#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "levels/records/StageDataConfig.h"

// How fair a level's hidden skewers are: how often a player who sees only what the game shows
// clears the board within the countdown. The game shows each tray's slots and the next row on
// its dish (covered skewers as covers); deeper rows are a stack of dishes. The games run over
// arrangements the hidden skewers could have: the level's own first, then the same kinds shuffled
// among the same hidden places, each proven winnable before it is played. The player fills in what
// it cannot see by a guess drawn from the kinds still unaccounted for, plans on that guess with the
// solver, and plans again whenever the board shows something the guess got wrong. Customer orders
// come as the game draws them, and the player serves each one first.
class FairPlay {
  public:
    struct Options {
        int Arrangements = 8;
        int CustomerGames = 20;  // games at least, on a level with customers
        uint32_t Seed = 1;
        int SecondsPerMove = 4;
        size_t PlanStates = 20'000;   // search effort of one plan, four times that at later tries
        size_t ProofStates = 60'000;  // search effort to prove an arrangement winnable
        int Draws = 6;                // draws of an arrangement before the game is left out
    };

    struct Result {
        int HiddenSkewers = 0;  // hidden from the player at the start
        int Unproven = 0;       // games left out: no arrangement drawn was proven winnable
        int Games = 0;
        int Wins = 0;            // boards cleared
        int OrdersMissed = 0;    // games lost to a customer order that ran out
        int WinsInTime = 0;      // cleared within the countdown, at SecondsPerMove a drag
        std::vector<int> Drags;  // drags of each cleared board, sorted

        double WinRate() const { return Games ? double(WinsInTime) / Games : 0; }
        // Drags that `share` of the cleared boards needed at most (0 when none was cleared).
        int DragsAt(double share) const;
    };

    static Result Measure(const StageDataConfig& config, const Options& options);
    static Result Measure(const StageDataConfig& config) { return Measure(config, Options{}); }
};
