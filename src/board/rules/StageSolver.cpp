/*
 * Searches for a sequence of actions that wins a stage, and stops undecided at a state limit. The
 * queue hands out the node with the lowest estimate, the rules produce its successors, and a table
 * of visited states tells whether each is new, improved or already known. Parent links in that
 * table give back the plan once a win is found. Solve first tries for a shortest plan and, if
 * undecided, may start again with a weighted estimate and a larger limit; PlanWithin asks only
 * whether a plan within a given length exists.
 */
#include "board/rules/StageSolver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "board/rules/BoardRules.h"
#include "board/rules/BoardState.h"

namespace {

// Marks an empty table slot, the start node's missing parent and an exhausted queue, so it must
// not be used as a node number.
constexpr uint32_t NONE = std::numeric_limits<uint32_t>::max();

using Key = std::array<uint64_t, BoardLayout::MAX_TRAYS>;

// Visited states keyed by their tray multiset; each node keeps the real state that reached it
// first (or by the shortest path) so that plans replay on the actual trays.
class SearchSpace {
  public:
    explicit SearchSpace(const BoardLayout& layout) : _layout(layout), _trays(layout.TrayCount()) {
        _slots.assign(1u << 16, NONE);
        _hashes.assign(_slots.size(), 0);
    }

    size_t Size() const { return _parent.size(); }
    // Returned by value: adding nodes can move the vector's storage while the caller still uses
    // the state.
    BoardState State(uint32_t node) const { return _states[node]; }
    uint32_t Parent(uint32_t node) const { return _parent[node]; }
    const BoardAction& Action(uint32_t node) const { return _action[node]; }
    int G(uint32_t node) const { return _g[node]; }
    bool Closed(uint32_t node) const { return _closed[node] != 0; }
    void Close(uint32_t node) { _closed[node] = 1; }

    // The node of this state, and whether it is new or was reached by a longer path before.
    struct Found {
        uint32_t Node;
        bool Improved;
    };

    // Linear probing ends because the table is kept at most half full: the 32,769th node makes
    // 65,536 slots grow to 131,072. A closed node keeps its path whatever the new length.
    Found Visit(const BoardState& state, uint32_t parent, const BoardAction& action, int g) {
        Key key = Canonical(state);
        const uint64_t hash = Hash(key);
        size_t mask = _slots.size() - 1;
        for (size_t i = hash & mask;; i = (i + 1) & mask) {
            if (_slots[i] == NONE) {
                _slots[i] = static_cast<uint32_t>(Size());
                _hashes[i] = hash;
                Add(state, key, parent, action, g);
                if (Size() * 2 > _slots.size()) Grow();
                return {static_cast<uint32_t>(Size() - 1), true};
            }
            if (_hashes[i] != hash || !SameKey(_slots[i], key)) continue;
            const uint32_t node = _slots[i];
            if (_closed[node] || _g[node] <= g) return {node, false};
            // The state is replaced along with parent and action: one key can stand for the same
            // trays in another order, and the plan's tray numbers must fit the stored state.
            _states[node] = state;
            _parent[node] = parent;
            _action[node] = action;
            _g[node] = static_cast<uint16_t>(g);
            return {node, true};
        }
    }

  private:
    // Sorting the tray words gives boards that differ only in tray order one key. The high half
    // identifies the rows behind the current one, and the low six bits of the packed tray are
    // dropped, so trays differing only there match.
    Key Canonical(const BoardState& state) const {
        Key key{};
        for (int t = 0; t < _trays; ++t) {
            const auto& tray = _layout.Trays()[t];
            key[t] = static_cast<uint64_t>(tray.SuffixIds[state.Row(t) + 1]) << 32 |
                     (state.Packed(t) & ~0x3Fu);
        }
        // Insertion sort: a handful of trays.
        for (int i = 1; i < _trays; ++i)
            for (int j = i; j > 0 && key[j - 1] > key[j]; --j) std::swap(key[j - 1], key[j]);
        return key;
    }

    bool SameKey(uint32_t node, const Key& key) const {
        return std::equal(key.begin(), key.begin() + _trays, _keys.begin() + size_t(node) * _trays);
    }

    uint64_t Hash(const Key& key) const {
        uint64_t h = 0x9E3779B97F4A7C15ull;
        for (int t = 0; t < _trays; ++t) {
            h ^= key[t] + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
            h *= 0xBF58476D1CE4E5B9ull;
        }
        return h ^ (h >> 31);
    }

    void Add(const BoardState& state, const Key& key, uint32_t parent, const BoardAction& action,
             int g) {
        // A node number indexes all of these vectors, so each gets one entry per node, and _keys
        // gets _trays words.
        _states.push_back(state);
        _keys.insert(_keys.end(), key.begin(), key.begin() + _trays);
        _parent.push_back(parent);
        _action.push_back(action);
        _g.push_back(static_cast<uint16_t>(g));
        _closed.push_back(0);
    }

    void Grow() {
        std::vector<uint32_t> slots(_slots.size() * 2, NONE);
        std::vector<uint64_t> hashes(slots.size(), 0);
        const size_t mask = slots.size() - 1;
        for (size_t i = 0; i < _slots.size(); ++i) {
            if (_slots[i] == NONE) continue;
            // The stored hashes place the entries again without rebuilding keys; node numbers do
            // not change.
            size_t j = _hashes[i] & mask;
            while (slots[j] != NONE) j = (j + 1) & mask;
            slots[j] = _slots[i];
            hashes[j] = _hashes[i];
        }
        _slots = std::move(slots);
        _hashes = std::move(hashes);
    }

    const BoardLayout& _layout;
    int _trays;
    std::vector<uint32_t> _slots;
    std::vector<uint64_t> _hashes;
    std::vector<BoardState> _states;
    std::vector<uint64_t> _keys;  // canonical keys, one row of tray words per node
    std::vector<uint32_t> _parent;
    std::vector<BoardAction> _action;
    std::vector<uint16_t> _g;
    std::vector<uint8_t> _closed;
};

// Open nodes by estimated total length; last in, first out within one length, which dives
// toward the goal among equally good nodes.
class BucketQueue {
  public:
    void Push(int f, uint32_t node) {
        if (f >= static_cast<int>(_buckets.size())) _buckets.resize(f + 1);
        _buckets[f].push_back(node);
        // An improved node can land below the bucket being emptied, so the lowest mark has to move
        // back down. The index f must not be negative.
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

std::vector<BoardAction> PlanTo(const SearchSpace& space, uint32_t node) {
    std::vector<BoardAction> plan;
    // The start node has no parent and adds no action. The walk runs from goal to start, hence the
    // reverse.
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

// Filled by position in Solve and PlanWithin, so the field order matters.
struct StageSolver::Search {
    bool AllowLids = true;
    int Weight = 1;
    size_t MaxStates = 0;
    int Bound = std::numeric_limits<int>::max();  // longest plan of interest
};

StageSolver::Result StageSolver::Solve(const BoardLayout& layout, const Options& options) {
    Search exact{options.AllowLids, 1, std::min(options.ExactStates, options.MaxStates)};
    Result result = Run(layout, exact);
    if (result.Outcome != Status::Undecided || options.ExactStates >= options.MaxStates)
        return result;
    Result weighted = Run(layout, {options.AllowLids, options.Weight, options.MaxStates});
    // The second pass starts from nothing, so states met in both passes are counted twice.
    weighted.StatesSearched += result.StatesSearched;
    return weighted;
}

StageSolver::Status StageSolver::PlanWithin(const BoardLayout& layout, int actions, bool allowLids,
                                            size_t maxStates) {
    // Unwinnable here means no plan of at most `actions` steps was found, as nodes estimated
    // beyond that are not queued.
    return Run(layout, {allowLids, 1, maxStates, actions}).Outcome;
}

StageSolver::Result StageSolver::Run(const BoardLayout& layout, const Search& search) {
    Result result;
    const BoardRules rules(layout);
    // Lost skewers stay in the remaining count whatever is played, so it cannot reach zero.
    if (layout.LostSkewers() > 0) {
        result.Outcome = Status::Unwinnable;
        return result;
    }
    const int weight = search.Weight;
    SearchSpace space(layout);
    BucketQueue open;
    const BoardState start = BoardState::Initial(layout);
    space.Visit(start, NONE, {}, 0);
    auto found = [&](uint32_t node) {
        result.Outcome = Status::Winnable;
        result.Plan = PlanTo(space, node);
        result.StatesSearched = space.Size();
        result.Shortest = weight == 1;
        return result;
    };
    auto push = [&](int g, int h, uint32_t node) {
        // The bound is held against the unweighted estimate: with g 6, h 4, weight 2 and bound 10
        // the node is kept, in bucket 14.
        if (g + h <= search.Bound) open.Push(g + weight * h, node);
    };
    push(0, rules.LowerBound(start), 0);
    std::vector<BoardAction> actions;
    int f = 0;
    for (uint32_t node = open.Pop(f); node != NONE; node = open.Pop(f)) {
        // Old entries of an improved node stay queued. At weight 1 with h 3, a cut of g from 7 to
        // 5 adds an entry in bucket 8, which closes the node; the one in bucket 10 is dropped
        // here.
        if (space.Closed(node)) continue;
        const BoardState state = space.State(node);
        const int g = space.G(node);
        if (g + weight * rules.LowerBound(state) != f) continue;  // re-queued by a shorter path
        space.Close(node);
        if (rules.IsWon(state)) return found(node);
        rules.LegalActions(state, search.AllowLids, actions);
        for (const auto& action : actions) {
            const BoardState next = rules.Apply(state, action);
            const auto visit = space.Visit(next, node, action, g + 1);
            if (!visit.Improved) continue;
            // At weight 1 and f 6, a win reached from g 5 has 6 steps and returns at once; from g
            // 6 it has 7 and waits in the queue.
            const int h = rules.LowerBound(next);
            // No open node promises less than f, so a goal reached at f is a shortest plan.
            if (h == 0 && rules.IsWon(next) && (weight > 1 || g + 1 == f)) return found(visit.Node);
            push(g + 1, h, visit.Node);
        }
        // Tested after a whole expansion, so the count can pass the limit by one node's
        // successors. Outcome keeps its initial value.
        if (space.Size() >= search.MaxStates) {
            result.StatesSearched = space.Size();
            return result;
        }
    }
    result.Outcome = Status::Unwinnable;
    result.StatesSearched = space.Size();
    return result;
}
