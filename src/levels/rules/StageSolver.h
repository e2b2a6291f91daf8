#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <vector>

#include "levels/rules/BoardAction.h"
#include "levels/rules/BoardLayout.h"
#include "levels/rules/BoardState.h"

// Exhaustive best-first search over board states. It first runs A* with an admissible,
// consistent bound, so a plan found there is a shortest one; when that search grows past
// `ExactStates` it starts again weighted toward the goal and returns a near-shortest plan.
// Trays that only differ in position count as one state. When every reachable state has been
// searched without a plan, the level is proven unwinnable.
class StageSolver {
  public:
    struct Options {
        bool AllowLids = true;
        size_t ExactStates = 20'000;
        size_t MaxStates = 4'000'000;
        int Weight = 2;                     // weight of the bound in the second search
        int MaxActions = 1 << 14;           // only plans of at most this many actions count
        const BoardState* Start = nullptr;  // search from this state instead of the level's start
        // A state to reach instead of the cleared board (a customer's kinds merged), and the
        // estimate that steers the search there, given the state and its bound to the win.
        std::function<bool(const BoardState&)> Goal;
        std::function<int(const BoardState&, int)> GoalBound;
        // When the effort runs out, the plan leads to the searched state nearest the goal by
        // the bound: a way forward for a player who cannot see far, not a proof.
        bool BestEffort = false;
    };

    enum class Status { Winnable, Unwinnable, Undecided };

    struct Result {
        Status Outcome = Status::Undecided;
        std::vector<BoardAction> Plan;
        size_t StatesSearched = 0;
        bool Shortest = false;  // the plan is proven shortest
        // Undecided with BestEffort: Plan holds the way toward the nearest state found.

        bool UsesLid() const;
        // Moves, redrops and releases: the actions that take the player a drag.
        int Drags() const;
    };

    static Result Solve(const BoardLayout& layout, const Options& options);
    static Result Solve(const BoardLayout& layout) { return Solve(layout, Options{}); }

    // The plans a player is shown: advert lids are a relief valve, so the plan with every lid
    // shut comes first, and a plan that opens a lid only when it is shorter, or the only one.
    struct Plans {
        Result Shut;  // lids left shut
        Result Lid;   // opens a lid: Winnable only when shorter than Shut or Shut has none;
                      // when Shut fails, the level's verdict
        // The plan to follow: Shut when it wins, else Lid.
        const Result& Preferred() const { return Shut.Outcome == Status::Winnable ? Shut : Lid; }
        bool NeedsLid() const { return Shut.Outcome != Status::Winnable && Lid.UsesLid(); }
    };
    static Plans SolvePreferringShutLids(const BoardLayout& layout, Options options);
    static Plans SolvePreferringShutLids(const BoardLayout& layout) {
        return SolvePreferringShutLids(layout, Options{});
    }

    // Whether some plan takes at most `actions` actions: Winnable, Unwinnable (proven), or
    // Undecided past `maxStates`. Cheap when `actions` is close to the lower bound, e.g. to
    // prove that a level needs more than one move per merge.
    static Status PlanWithin(const BoardLayout& layout, int actions, bool allowLids,
                             size_t maxStates = 1'000'000);

    // While a scope lives, every search on its thread gives up, Undecided, soon after `stop` is
    // set: an editor drops a verdict the next edit has made stale. Scopes nest.
    class StopScope {
      public:
        explicit StopScope(const std::atomic<bool>& stop);
        ~StopScope();
        StopScope(const StopScope&) = delete;
        StopScope& operator=(const StopScope&) = delete;

      private:
        const std::atomic<bool>* _previous;
    };
    // Whether a scope on this thread has been told to stop.
    static bool StopAsked();

  private:
    struct Search;
    static Result Run(const BoardLayout& layout, const Search& search);
};
