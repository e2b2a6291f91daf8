#include "levels/rules/StageSolver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "levels/rules/BoardRules.h"
#include "levels/rules/BoardState.h"

namespace {

constexpr uint32_t NONE = std::numeric_limits<uint32_t>::max();
// States closed between two looks at the stop flag: a stop lands within a millisecond or so.
constexpr int STOP_CHECK_EVERY = 256;

using Key = std::array<uint64_t, BoardLayout::MAX_TRAYS>;

// A tray as the search sees it: trays with equal words behave alike wherever they stand.
uint64_t TrayWord(const BoardLayout& layout, int t, uint32_t packed) {
    return static_cast<uint64_t>(layout.Trays()[t].SuffixIds[BoardState::RowOf(packed) + 1]) << 32 |
           (packed & ~BoardState::ROW_MASK);
}

// Visited states keyed by their tray multiset; each node keeps the real state that reached it
// first (or by the shortest path) so that plans replay on the actual trays. The table holds one
// word per entry, node and hash fingerprint together, so a probe costs one cache line; a
// fingerprint match is confirmed against the stored state, so collisions never merge states.
class SearchSpace {
  public:
    explicit SearchSpace(const BoardLayout& layout)
        : _layout(layout), _trays(layout.TrayCount()), _table(1u << 16, 0) {}

    size_t Size() const { return _size; }
    BoardState State(uint32_t node) const { return BoardState::FromPacked(Words(node), _trays); }
    uint32_t Parent(uint32_t node) const { return NodeAt(node).Parent; }
    const BoardAction& Action(uint32_t node) const { return NodeAt(node).Action; }
    int G(uint32_t node) const { return NodeAt(node).G; }
    int H(uint32_t node) const { return NodeAt(node).H; }
    bool Closed(uint32_t node) const { return NodeAt(node).Closed != 0; }
    void Close(uint32_t node) { NodeAt(node).Closed = 1; }

    // The node of this state, and whether it is new or was reached by a longer path before.
    struct Found {
        uint32_t Node;
        bool Improved;
    };

    // A state on its way into the table: its key and hash are worked out, and its table line
    // fetched, while the other successors of a node are still being made.
    struct Probe {
        std::array<uint32_t, BoardLayout::MAX_TRAYS> Words;
        Key Canonical;
        uint64_t Hash;
    };

    Probe Prepare(const BoardState& state) const {
        Probe probe;
        for (int t = 0; t < _trays; ++t) probe.Words[t] = state.Packed(t);
        probe.Canonical = Canonical(probe.Words.data());
        probe.Hash = Hash(probe.Canonical);
        __builtin_prefetch(&_table[probe.Hash & (_table.size() - 1)]);
        return probe;
    }

    // `h` is the state's lower bound, kept so that a queued node need not be bounded again.
    Found Visit(const Probe& probe, uint32_t parent, const BoardAction& action, int g, int h) {
        const uint32_t* words = probe.Words.data();
        const Key& key = probe.Canonical;
        const uint64_t hash = probe.Hash;
        const uint64_t print = hash & ~uint64_t{NONE};
        const size_t mask = _table.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            const uint64_t entry = _table[i];
            if (entry == 0) {
                const auto node = static_cast<uint32_t>(Size());
                _table[i] = print | (node + 1);
                Add(words, {parent, action, static_cast<uint16_t>(g), static_cast<uint16_t>(h), 0});
                if (Size() * 4 > _table.size() * 3) Grow();
                return {node, true};
            }
            if ((entry & ~uint64_t{NONE}) != print) continue;
            const auto node = static_cast<uint32_t>(entry & NONE) - 1;
            if (Canonical(Words(node)) != key) continue;
            Node& known = NodeAt(node);
            if (known.Closed || known.G <= g) return {node, false};
            std::copy_n(words, _trays, Words(node));
            known.Parent = parent;
            known.Action = action;
            known.G = static_cast<uint16_t>(g);
            return {node, true};
        }
    }

  private:
    struct Node {
        uint32_t Parent;
        BoardAction Action;
        uint16_t G;
        uint16_t H;
        uint8_t Closed;
    };

    // Nodes and their states live in blocks that never move: the search grows without the
    // copies and spare capacity of one doubling array, and a node's words stay put.
    static constexpr int BLOCK_BITS = 12;
    static constexpr uint32_t BLOCK = 1u << BLOCK_BITS;
    struct Block {
        std::unique_ptr<uint32_t[]> Words;
        std::unique_ptr<Node[]> Nodes;
    };

    uint32_t* Words(uint32_t node) const {
        return _blocks[node >> BLOCK_BITS].Words.get() + size_t(node & (BLOCK - 1)) * _trays;
    }
    Node& NodeAt(uint32_t node) const {
        return _blocks[node >> BLOCK_BITS].Nodes[node & (BLOCK - 1)];
    }

    Key Canonical(const uint32_t* words) const {
        Key key{};
        uint64_t* k = key.data();
        for (int t = 0; t < _trays; ++t) k[t] = TrayWord(_layout, t, words[t]);
        // Insertion sort: a handful of trays.
        for (int i = 1; i < _trays; ++i) {
            const uint64_t word = k[i];
            int j = i;
            for (; j > 0 && k[j - 1] > word; --j) k[j] = k[j - 1];
            k[j] = word;
        }
        return key;
    }

    uint64_t Hash(const Key& key) const {
        uint64_t h = 0x9E3779B97F4A7C15ull;
        for (int t = 0; t < _trays; ++t) {
            h ^= key[t] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h *= 0xBF58476D1CE4E5B9ull;
        }
        return h ^ (h >> 31);
    }

    void Add(const uint32_t* words, const Node& node) {
        if ((_size & (BLOCK - 1)) == 0)
            _blocks.push_back({std::make_unique<uint32_t[]>(size_t(BLOCK) * _trays),
                               std::make_unique<Node[]>(BLOCK)});
        const auto added = static_cast<uint32_t>(_size++);
        std::copy_n(words, _trays, Words(added));
        NodeAt(added) = node;
    }

    // The hashes are worked out again from the states rather than kept: a few passes over the
    // nodes in a whole search, against a word less per node.
    void Grow() {
        _table.assign(_table.size() * 2, 0);
        const size_t mask = _table.size() - 1;
        for (uint32_t node = 0; node < Size(); ++node) {
            const uint64_t hash = Hash(Canonical(Words(node)));
            size_t i = hash & mask;
            while (_table[i] != 0) i = (i + 1) & mask;
            _table[i] = (hash & ~uint64_t{NONE}) | (node + 1);
        }
    }

    const BoardLayout& _layout;
    int _trays;
    std::vector<uint64_t> _table;  // fingerprint in the high half, node + 1 in the low; 0 free
    std::vector<Block> _blocks;    // tray words of each node's state, one row per node
    size_t _size = 0;
};

// Open nodes by estimated total length; last in, first out within one length, which dives
// toward the goal among equally good nodes.
class BucketQueue {
  public:
    void Push(int f, uint32_t node) {
        if (f >= static_cast<int>(_buckets.size())) _buckets.resize(f + 1);
        _buckets[f].push_back(node);
        _lowest = std::min(_lowest, f);
    }

    // NONE when empty; `f` receives the bucket of the node.
    uint32_t Pop(int& f) {
        while (_lowest < static_cast<int>(_buckets.size()) && _buckets[_lowest].empty()) ++_lowest;
        if (_lowest >= static_cast<int>(_buckets.size())) return NONE;
        f = _lowest;
        const uint32_t node = _buckets[_lowest].back();
        _buckets[_lowest].pop_back();
        return node;
    }

  private:
    std::vector<std::vector<uint32_t>> _buckets;
    int _lowest = 0;
};

// Trays that look alike on a board: an action on one of them leads to the same state, up to
// the order of trays, as on another, so only the first of each group is tried.
class Twins {
  public:
    Twins(const BoardLayout& layout, const BoardState& state) : _count(state.TrayCount()) {
        for (int t = 0; t < _count; ++t) _words[t] = TrayWord(layout, t, state.Packed(t));
    }

    bool Repeats(const BoardAction& action) const {
        if (action.From >= 0 && HasEarlierTwin(action.From, -1)) return true;
        return action.Type == BoardAction::Kind::Move && HasEarlierTwin(action.To, action.From);
    }

  private:
    // A tray before `t`, other than `skip`, that looks the same as `t`.
    bool HasEarlierTwin(int t, int skip) const {
        for (int u = 0; u < t; ++u)
            if (u != skip && _words[u] == _words[t]) return true;
        return false;
    }

    int _count;
    std::array<uint64_t, BoardLayout::MAX_TRAYS> _words{};
};

struct Successor {
    BoardAction Action;
    SearchSpace::Probe Probe;
    int H;
    bool Won;
};

// The successors of a state, each with its lower bound; the bound is worked out again only for
// the trays an action changed.
void Expand(const BoardRules& rules, const SearchSpace& space, const BoardState& state,
            bool allowLids, std::vector<BoardAction>& actions, std::vector<Successor>& out) {
    out.clear();
    rules.LegalActions(state, allowLids, actions);
    const Twins twins(rules.Layout(), state);
    std::array<BoardRules::BoundParts, BoardLayout::MAX_TRAYS> parts;
    BoardRules::BoundParts total;
    for (int t = 0; t < state.TrayCount(); ++t) total += parts[t] = rules.TrayBound(state, t);
    for (const auto& action : actions) {
        if (twins.Repeats(action)) continue;
        const BoardState next = rules.Apply(state, action);
        BoardRules::BoundParts sum = total;
        for (int t = 0; t < state.TrayCount(); ++t) {
            if (next.Packed(t) == state.Packed(t)) continue;
            sum -= parts[t];
            sum += rules.TrayBound(next, t);
        }
        out.push_back({action, space.Prepare(next), sum.Bound(), sum.Skewers == 0});
    }
}

std::vector<BoardAction> PlanTo(const SearchSpace& space, uint32_t node) {
    std::vector<BoardAction> plan;
    for (; space.Parent(node) != NONE; node = space.Parent(node))
        plan.push_back(space.Action(node));
    std::reverse(plan.begin(), plan.end());
    return plan;
}

}  // namespace

bool StageSolver::Result::UsesLid() const {
    return std::any_of(Plan.begin(), Plan.end(),
                       [](const BoardAction& a) { return a.Type == BoardAction::Kind::OpenLid; });
}

int StageSolver::Result::Drags() const {
    return static_cast<int>(std::count_if(Plan.begin(), Plan.end(), [](const BoardAction& a) {
        return a.Type != BoardAction::Kind::OpenLid;
    }));
}

namespace {
thread_local const std::atomic<bool>* stopFlag = nullptr;
}  // namespace

StageSolver::StopScope::StopScope(const std::atomic<bool>& stop) : _previous(stopFlag) {
    stopFlag = &stop;
}

StageSolver::StopScope::~StopScope() {
    stopFlag = _previous;
}

bool StageSolver::StopAsked() {
    return stopFlag && stopFlag->load(std::memory_order_relaxed);
}

struct StageSolver::Search {
    bool AllowLids = true;
    int Weight = 1;
    size_t MaxStates = 0;
    int Bound = std::numeric_limits<int>::max();  // longest plan of interest
    const BoardState* Start = nullptr;
    const std::function<bool(const BoardState&)>* Goal = nullptr;
    const std::function<int(const BoardState&, int)>* GoalBound = nullptr;
    bool BestEffort = false;
};

StageSolver::Result StageSolver::Solve(const BoardLayout& layout, const Options& options) {
    const auto* goal = options.Goal ? &options.Goal : nullptr;
    const auto* goalBound = goal && options.GoalBound ? &options.GoalBound : nullptr;
    Search exact{options.AllowLids,
                 1,
                 std::min(options.ExactStates, options.MaxStates),
                 options.MaxActions,
                 options.Start,
                 goal,
                 goalBound,
                 options.BestEffort && options.ExactStates >= options.MaxStates};
    Result result = Run(layout, exact);
    if (result.Outcome != Status::Undecided || options.ExactStates >= options.MaxStates)
        return result;
    Result weighted =
        Run(layout, {options.AllowLids, options.Weight, options.MaxStates, options.MaxActions,
                     options.Start, goal, goalBound, options.BestEffort});
    weighted.StatesSearched += result.StatesSearched;
    return weighted;
}

StageSolver::Plans StageSolver::SolvePreferringShutLids(const BoardLayout& layout,
                                                        Options options) {
    Plans plans;
    options.AllowLids = false;
    plans.Shut = Solve(layout, options);
    const bool lids = std::any_of(layout.Trays().begin(), layout.Trays().end(),
                                  [](const BoardLayout::Tray& t) { return t.Ads; });
    if (!lids) {
        // With no lid to open, the shut search's verdict is the level's.
        if (plans.Shut.Outcome != Status::Winnable) plans.Lid = plans.Shut;
        return plans;
    }
    options.AllowLids = true;
    if (plans.Shut.Outcome == Status::Winnable) {
        // Looking for a shorter plan is worth about the effort the first plan took.
        options.MaxActions = static_cast<int>(plans.Shut.Plan.size()) - 1;
        options.MaxStates = std::min(options.MaxStates, 2 * plans.Shut.StatesSearched + 50'000);
    }
    plans.Lid = Solve(layout, options);
    // A shorter plan that opens nothing is a shut plan the first search missed.
    if (plans.Lid.Outcome == Status::Winnable && !plans.Lid.UsesLid()) {
        plans.Shut = std::move(plans.Lid);
        plans.Lid = Result{};
    }
    return plans;
}

StageSolver::Status StageSolver::PlanWithin(const BoardLayout& layout, int actions, bool allowLids,
                                            size_t maxStates) {
    return Run(layout, {allowLids, 1, maxStates, actions}).Outcome;
}

StageSolver::Result StageSolver::Run(const BoardLayout& layout, const Search& search) {
    Result result;
    const BoardRules rules(layout);
    if (layout.LostSkewers() > 0) {
        result.Outcome = Status::Unwinnable;
        return result;
    }
    const int weight = search.Weight;
    SearchSpace space(layout);
    BucketQueue open;
    const BoardState start = search.Start ? *search.Start : BoardState::Initial(layout);
    const auto bound = [&](const BoardState& state, int winBound) {
        return search.GoalBound ? (*search.GoalBound)(state, winBound) : winBound;
    };
    space.Visit(space.Prepare(start), NONE, {}, 0, bound(start, rules.LowerBound(start)));
    auto found = [&](uint32_t node) {
        result.Outcome = Status::Winnable;
        result.Plan = PlanTo(space, node);
        result.StatesSearched = space.Size();
        result.Shortest = weight == 1 && !search.Goal;
        return result;
    };
    auto push = [&](int g, uint32_t node) {
        const int h = space.H(node);
        if (g + h <= search.Bound) open.Push(g + weight * h, node);
    };
    push(0, 0);
    std::vector<BoardAction> actions;
    std::vector<Successor> next;
    int f = 0;
    uint32_t nearest = 0;
    int sinceStopCheck = 0;
    for (uint32_t node = open.Pop(f); node != NONE; node = open.Pop(f)) {
        if (space.Closed(node)) continue;
        if (++sinceStopCheck == STOP_CHECK_EVERY) {
            sinceStopCheck = 0;
            if (StopAsked()) {
                result.StatesSearched = space.Size();
                return result;
            }
        }
        const int g = space.G(node);
        if (g + weight * space.H(node) != f) continue;  // re-queued by a shorter path
        space.Close(node);
        if (space.H(node) < space.H(nearest) ||
            (space.H(node) == space.H(nearest) && g < space.G(nearest)))
            nearest = node;
        const BoardState state = space.State(node);
        if (search.Goal ? (*search.Goal)(state) : rules.IsWon(state)) return found(node);
        Expand(rules, space, state, search.AllowLids, actions, next);
        for (const auto& child : next) {
            const int h =
                search.GoalBound ? bound(rules.Apply(state, child.Action), child.H) : child.H;
            const auto visit = space.Visit(child.Probe, node, child.Action, g + 1, h);
            if (!visit.Improved) continue;
            // No open node promises less than f, so a goal reached at f is a shortest plan.
            if (!search.Goal && child.H == 0 && child.Won && (weight > 1 || g + 1 == f))
                return found(visit.Node);
            push(g + 1, visit.Node);
        }
        if (space.Size() >= search.MaxStates) {
            result.StatesSearched = space.Size();
            if (search.BestEffort) result.Plan = PlanTo(space, nearest);
            return result;
        }
    }
    result.Outcome = Status::Unwinnable;
    result.StatesSearched = space.Size();
    return result;
}
