#include "levels/rules/FairPlay.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

#include "levels/rules/BoardLayout.h"
#include "levels/rules/BoardRules.h"
#include "levels/rules/OrderFirst.h"
#include "levels/rules/StageSolver.h"

namespace {

// Guesses at the hidden skewers a player tries before it takes the board for lost: a guess the
// solver proves unwinnable cannot be what the level holds.
constexpr int GUESSES = 6;

// A place in the level that the player cannot see at the start.
struct Place {
    int Source;   // index in TrayData
    int Spawned;  // the tray's index among spawned trays
    int Row;
    int Slot;
    bool Covered;
};

int StartRow(const TrayData& tray) {
    return tray.IsSkewerLocked() && !tray.IsAds ? -1 : 0;
}

// Whether the player sees what is at (row, covered) of a tray whose current row is `row`.
bool Shown(int current, int row, bool covered) {
    return row <= current || (row == current + 1 && !covered);
}

std::vector<Place> HiddenPlaces(const StageDataConfig& config) {
    std::vector<Place> places;
    int spawned = 0;
    for (int t = 0; t < static_cast<int>(config.TrayData.size()); ++t) {
        const auto& tray = config.TrayData[t];
        if (tray.Disable) continue;
        const int slots = SlotCount(tray.Type);
        for (int r = 0; r < static_cast<int>(tray.RowSkewerDatas.size()); ++r) {
            const auto& row = tray.RowSkewerDatas[r].SkewerDatas;
            for (int s = 0; s < std::min(slots, static_cast<int>(row.size())); ++s)
                if (!row[s].IsEmpty() && !Shown(StartRow(tray), r, row[s].IsSecret))
                    places.push_back({t, spawned, r, s, row[s].IsSecret});
        }
        ++spawned;
    }
    return places;
}

int& IdAt(StageDataConfig& config, const Place& p) {
    return config.TrayData[p.Source].RowSkewerDatas[p.Row].SkewerDatas[p.Slot].ID;
}

int IdAt(const StageDataConfig& config, const Place& p) {
    return config.TrayData[p.Source].RowSkewerDatas[p.Row].SkewerDatas[p.Slot].ID;
}

// Dense kinds of one layout in another's numbering (both hold the same item ids).
std::vector<int> KindMap(const BoardLayout& from, const BoardLayout& to) {
    std::vector<int> map(from.KindCount(), -1);
    for (int k = 0; k < from.KindCount(); ++k)
        for (int j = 0; j < to.KindCount(); ++j)
            if (to.KindId(j) == from.KindId(k)) map[k] = j;
    return map;
}

BoardState Translate(const BoardState& state, const BoardLayout& to, const std::vector<int>& map) {
    BoardState out = BoardState::Initial(to);
    for (int t = 0; t < state.TrayCount(); ++t) {
        out.SetRow(t, state.Row(t));
        out.SetLocked(t, state.IsLocked(t));
        out.SetAds(t, state.IsAds(t));
        out.ClearSlots(t);
        for (int i = 0; i < state.Filled(t); ++i) out.AddSkewer(t, map[state.Slot(t, i)]);
    }
    return out;
}

bool AnyLidShut(const BoardState& state) {
    for (int t = 0; t < state.TrayCount(); ++t)
        if (state.IsAds(t)) return true;
    return false;
}

// Customer orders as the game runs them, on the clock of the player's drags: after a share of
// the skewers has merged a customer orders kinds, and the level is lost if they have not all
// merged when the order's seconds run out. The countdown is taken to start at the order, with
// no allowance for the customer's arrival.
class Customers {
  public:
    Customers(const StageDataConfig& config, const BoardLayout& layout, std::mt19937& rng)
        : _data(config.ShipperData), _layout(layout), _rng(rng) {
        const float total = static_cast<float>(layout.TotalSkewers());
        _threshold = static_cast<int>(std::nearbyint(total / 100.f * _data.PercentMergedItem));
    }

    // The kinds of the open order not yet merged (empty: no customer waits).
    const std::vector<int>& Open() const { return _order; }
    // True once after a new order came.
    bool TakeNewOrder() { return std::exchange(_newOrder, false); }

    // After one action; false when an order ran out of time.
    bool Step(const BoardState& before, const BoardState& after, int seconds) {
        if (!_data.Active) return true;
        if (!_order.empty() && seconds > _deadline) return false;
        const auto was = Counts(before);
        const auto now = Counts(after);
        for (size_t k = 0; k < now.size(); ++k)
            for (int m = 0; m < (was[k] - now[k]) / 3; ++m)
                Merged(static_cast<int>(k), after, seconds);
        return true;
    }

  private:
    void Merged(int kind, const BoardState& state, int seconds) {
        if (!_order.empty()) {
            std::erase(_order, kind);
            return;
        }
        _merged += 3;
        if (_merged < _threshold) return;
        _merged = 0;
        Order(state, seconds);
    }

    void Order(const BoardState& state, int seconds) {
        const auto counts = Counts(state);
        std::vector<int> pool;
        for (size_t k = 0; k < counts.size(); ++k)
            if (counts[k] > 0) pool.push_back(static_cast<int>(k));
        std::vector<const ShipperDataDetail*> fits;
        for (const auto& d : _data.ShipperDataDetails)
            if (d.ItemAmount <= static_cast<int>(pool.size())) fits.push_back(&d);
        if (pool.empty() || fits.empty()) return;
        const auto& detail = *fits[Below(static_cast<int>(fits.size()))];
        const auto standing = Standing(state);
        if (detail.Layer == ItemShipperOption::DeepLayer)
            std::erase_if(pool, [&](int k) {
                return std::find(standing.begin(), standing.end(), k) != standing.end();
            });
        for (int i = 0; i < detail.ItemAmount; ++i) {
            const auto& from = detail.Layer == ItemShipperOption::FirstLayer ? standing : pool;
            if (from.empty()) break;
            const int at = Below(static_cast<int>(from.size()));
            _order.push_back(from[at]);
            if (detail.Layer != ItemShipperOption::FirstLayer) pool.erase(pool.begin() + at);
        }
        if (_order.empty()) return;
        _deadline = seconds + std::max(detail.Second, 1);
        _newOrder = true;
    }

    int Below(int n) { return static_cast<int>(_rng() % static_cast<uint32_t>(n)); }

    std::vector<int> Counts(const BoardState& state) const {
        std::vector<int> counts(_layout.KindCount(), 0);
        for (int t = 0; t < state.TrayCount(); ++t) {
            for (int i = 0; i < state.Filled(t); ++i) ++counts[state.Slot(t, i)];
            const auto& rows = _layout.Trays()[t].Rows;
            for (int r = std::max(0, state.Row(t) + 1); r < static_cast<int>(rows.size()); ++r)
                for (int kind : rows[r])
                    if (kind >= 0) ++counts[kind];
        }
        return counts;
    }

    std::vector<int> Standing(const BoardState& state) const {
        std::vector<int> kinds;
        for (int t = 0; t < state.TrayCount(); ++t)
            for (int i = 0; i < state.Filled(t); ++i)
                if (std::find(kinds.begin(), kinds.end(), state.Slot(t, i)) == kinds.end())
                    kinds.push_back(state.Slot(t, i));
        return kinds;
    }

    const ShipperData& _data;
    const BoardLayout& _layout;
    std::mt19937& _rng;
    int _threshold = 0;
    int _merged = 0;
    std::vector<int> _order;  // kinds not yet merged
    int _deadline = 0;
    bool _newOrder = false;
};

class Game {
  public:
    Game(const StageDataConfig& truth, const std::vector<Place>& hidden,
         const FairPlay::Options& options, std::mt19937& rng)
        : _truth(truth),
          _layout(BoardLayout::FromStage(truth).Value()),
          _rules(_layout),
          _hidden(hidden),
          _known(hidden.size(), false),
          _options(options),
          _rng(rng) {}

    // Drags to clear the board, -1 when the player gets stuck, -2 when an order runs out.
    int Play() {
        BoardState state = BoardState::Initial(_layout);
        Customers customers(_truth, _layout, _rng);
        const int cap = 4 * _layout.TotalSkewers() + 40;
        int drags = 0;
        int plans = 0;
        while (!_rules.IsWon(state)) {
            if (drags > cap || plans > cap) return -1;
            if (_plan.empty() || !_rules.IsLegal(state, _plan.front())) {
                ++plans;
                if (!Replan(state, customers.Open())) return -1;
                continue;
            }
            const BoardAction action = _plan.front();
            _plan.erase(_plan.begin());
            const BoardState before = state;
            state = _rules.Apply(state, action);
            if (action.Type != BoardAction::Kind::OpenLid) ++drags;
            if (!customers.Step(before, state, drags * _options.SecondsPerMove)) return -2;
            // A customer is served first: the plan starts again from the order.
            if (Reveal(state) || customers.TakeNewOrder()) _plan.clear();
        }
        return drags;
    }

  private:
    // Marks what the board now shows; true when the guess behind the plan got something wrong.
    bool Reveal(const BoardState& state) {
        bool wrong = false;
        for (size_t i = 0; i < _hidden.size(); ++i) {
            const Place& p = _hidden[i];
            if (_known[i] || !Shown(state.Row(p.Spawned), p.Row, p.Covered)) continue;
            _known[i] = true;
            wrong = wrong || _guess[i] != IdAt(_truth, p);
        }
        return wrong;
    }

    // A guess at what is still hidden, and a plan on it from the board as it stands that
    // merges the kinds of `order` first. A board too deep to see through is played toward the
    // most promising state the search reached, and planned again from there.
    bool Replan(const BoardState& state, const std::vector<int>& order) {
        for (int attempt = 0; attempt < GUESSES; ++attempt) {
            StageDataConfig guess = _truth;
            std::vector<int> unknown;
            for (size_t i = 0; i < _hidden.size(); ++i)
                if (!_known[i]) unknown.push_back(IdAt(_truth, _hidden[i]));
            std::shuffle(unknown.begin(), unknown.end(), _rng);
            _guess.assign(_hidden.size(), -1);
            for (size_t i = 0, u = 0; i < _hidden.size(); ++i) {
                _guess[i] = _known[i] ? IdAt(_truth, _hidden[i]) : unknown[u++];
                IdAt(guess, _hidden[i]) = _guess[i];
            }
            auto layout = BoardLayout::FromStage(guess);
            if (!layout) return false;
            const BoardState start =
                Translate(state, layout.Value(), KindMap(_layout, layout.Value()));
            StageSolver::Options search;
            // A quick, goal-weighted plan: a player plans well, not provably best.
            search.MaxStates = _options.PlanStates << (2 * std::min(attempt, 1));
            search.ExactStates = search.MaxStates / 16;
            search.Weight = 4;
            search.Start = &start;
            search.AllowLids = false;
            search.BestEffort = true;
            if (!order.empty() && ServeFirst(layout.Value(), start, order, search)) return true;
            auto plan = StageSolver::Solve(layout.Value(), search);
            // With no lid left shut the search with lids would be the same search again.
            if (plan.Outcome != StageSolver::Status::Winnable && AnyLidShut(state)) {
                search.AllowLids = true;
                auto lid = StageSolver::Solve(layout.Value(), search);
                if (lid.Outcome == StageSolver::Status::Winnable || plan.Plan.empty())
                    plan = std::move(lid);
            }
            if (plan.Plan.empty()) continue;
            Adopt(plan.Plan, layout.Value());
            return true;
        }
        return false;
    }

    bool ServeFirst(const BoardLayout& guess, const BoardState& start,
                    const std::vector<int>& order, const StageSolver::Options& search) {
        const auto to = KindMap(_layout, guess);
        std::vector<int> kinds;
        kinds.reserve(order.size());
        for (int kind : order) kinds.push_back(to[kind]);
        auto plan = OrderFirst::Plan(guess, start, kinds, search);
        if (!plan) return false;
        Adopt(*plan, guess);
        return true;
    }

    // A plan made on the guess, in the level's own kinds.
    void Adopt(const std::vector<BoardAction>& plan, const BoardLayout& guess) {
        const auto back = KindMap(guess, _layout);
        _plan = plan;
        for (auto& action : _plan)
            if (action.Skewer >= 0) action.Skewer = static_cast<int8_t>(back[action.Skewer]);
    }

    const StageDataConfig& _truth;
    BoardLayout _layout;
    BoardRules _rules;
    const std::vector<Place>& _hidden;
    std::vector<bool> _known;
    std::vector<int> _guess;
    std::vector<BoardAction> _plan;
    const FairPlay::Options& _options;
    std::mt19937& _rng;
};

// The hidden skewers shuffled among their places, drawn again until the solver proves the board
// winnable: a board nobody could clear says nothing about what the player could not see.
bool Rearrange(StageDataConfig& truth, const std::vector<Place>& hidden,
               const FairPlay::Options& options, std::mt19937& rng) {
    std::vector<int> kinds;
    kinds.reserve(hidden.size());
    for (const auto& p : hidden) kinds.push_back(IdAt(truth, p));
    for (int draw = 0; draw < options.Draws; ++draw) {
        std::shuffle(kinds.begin(), kinds.end(), rng);
        for (size_t i = 0; i < hidden.size(); ++i) IdAt(truth, hidden[i]) = kinds[i];
        const auto layout = BoardLayout::FromStage(truth);
        if (!layout) return false;
        StageSolver::Options search;
        search.MaxStates = options.ProofStates;
        search.ExactStates = search.MaxStates / 16;
        search.Weight = 4;
        if (StageSolver::Solve(layout.Value(), search).Outcome == StageSolver::Status::Winnable)
            return true;
    }
    return false;
}

}  // namespace

int FairPlay::Result::DragsAt(double share) const {
    if (Drags.empty()) return 0;
    const size_t at = static_cast<size_t>(std::ceil(share * Drags.size())) - 1;
    return Drags[std::min(at, Drags.size() - 1)];
}

FairPlay::Result FairPlay::Measure(const StageDataConfig& config, const Options& options) {
    Result result;
    if (!BoardLayout::FromStage(config)) return result;
    const auto hidden = HiddenPlaces(config);
    result.HiddenSkewers = static_cast<int>(hidden.size());
    std::mt19937 rng(options.Seed);
    const bool timed = config.LimitData.Type == LimitType::Time;
    const float limit = config.LimitData.LimitValue;
    // With nothing hidden every arrangement is the level itself; customers make every game
    // differ by their draws, so those levels get at least CustomerGames.
    const bool customers = config.ShipperData.Active;
    int games = hidden.empty() ? 1 : std::max(options.Arrangements, 1);
    if (customers) games = std::max(games, options.CustomerGames);
    for (int g = 0; g < games && !StageSolver::StopAsked(); ++g) {
        StageDataConfig truth = config;
        if (g > 0 && !hidden.empty() && !Rearrange(truth, hidden, options, rng)) {
            ++result.Unproven;
            continue;
        }
        if (!BoardLayout::FromStage(truth)) continue;
        const int drags = Game(truth, hidden, options, rng).Play();
        ++result.Games;
        if (drags == -2) ++result.OrdersMissed;
        if (drags < 0) continue;
        ++result.Wins;
        result.Drags.push_back(drags);
        if (!timed || static_cast<float>(options.SecondsPerMove * drags) <= limit)
            ++result.WinsInTime;
    }
    std::sort(result.Drags.begin(), result.Drags.end());
    return result;
}
