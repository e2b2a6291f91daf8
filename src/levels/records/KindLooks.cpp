/*
 * Tests whether the kinds of a level can be told apart by piece shape and hue, and draws sets of
 * kinds that can. Check reports clashes in a given list, while Pick searches a shuffled table with
 * Extend; both use the same shape condition and hue gap.
 */
#include "levels/records/KindLooks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

namespace KindLooks {

namespace {

// The pointer leads into the table's own list, so it holds only while that list is unchanged.
const ItemConfig* Find(const ItemDataSO& items, int id) {
    for (const auto& config : items.ItemConfigs)
        if (config.id == id) return &config;
    return nullptr;
}

bool Described(const ItemConfig* config) {
    return config && !config->shape.empty() && config->hue >= 0;
}

// With more kinds than distinct shapes some must share one, so from 13 kinds on only the hue
// counts.
bool ShapesMustDiffer(size_t kinds) {
    return kinds <= static_cast<size_t>(DISTINCT_SHAPES);
}

bool LookApart(const ItemConfig& a, const ItemConfig& b, bool shapesMustDiffer) {
    if (shapesMustDiffer && a.shape == b.shape) return false;
    return HueGap(a.hue, b.hue) >= MIN_HUE_GAP;
}

// Depth-first over the shuffled table: kinds left are tried in order and dropped on a clash.
bool Extend(const std::vector<const ItemConfig*>& pool, size_t from, int count, bool shapes,
            std::vector<const ItemConfig*>& chosen) {
    if (static_cast<int>(chosen.size()) == count) return true;
    // Stops once too few candidates are left: with 10 in the pool, 4 wanted and 1 chosen, three
    // more are needed, so the last start is 7.
    for (size_t i = from; i + (count - chosen.size()) <= pool.size(); ++i) {
        const bool fits = std::all_of(chosen.begin(), chosen.end(), [&](const ItemConfig* c) {
            return LookApart(*c, *pool[i], shapes);
        });
        if (!fits) continue;
        chosen.push_back(pool[i]);
        if (Extend(pool, i + 1, count, shapes, chosen)) return true;
        // Takes the candidate back so that the next one is tried against the same choice as on
        // entry. On success `chosen` stays filled for the caller.
        chosen.pop_back();
    }
    return false;
}

}  // namespace

int HueGap(int a, int b) {
    // The shorter way round the circle: 350 and 10 differ by 340, which gives 20.
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

std::vector<std::string> Check(const std::vector<int>& kinds, const ItemDataSO& items) {
    std::vector<std::string> lines;
    const bool shapes = ShapesMustDiffer(kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) {
        const ItemConfig* a = Find(items, kinds[i]);
        if (!Described(a)) {
            lines.push_back(fmt::format("id {} has no shape and hue in the item table", kinds[i]));
            continue;
        }
        for (size_t j = i + 1; j < kinds.size(); ++j) {
            const ItemConfig* b = Find(items, kinds[j]);
            // Skipped without a line, because the outer loop reports this kind when it reaches it.
            if (!Described(b)) continue;
            // A shared shape hides the hue test, so a pair gets at most one line.
            if (shapes && a->shape == b->shape)
                lines.push_back(
                    fmt::format("ids {} and {} share the piece shape {}", a->id, b->id, a->shape));
            else if (HueGap(a->hue, b->hue) < MIN_HUE_GAP)
                lines.push_back(
                    fmt::format("ids {} and {} are {} degrees apart in hue (at least "
                                "{} needed)",
                                a->id, b->id, HueGap(a->hue, b->hue), MIN_HUE_GAP));
        }
    }
    return lines;
}

std::vector<int> Pick(int count, const ItemDataSO& items, std::mt19937& rng) {
    std::vector<const ItemConfig*> pool;
    for (const auto& config : items.ItemConfigs)
        if (Described(&config)) pool.push_back(&config);
    // Extend itself is deterministic, so the shuffle is what makes the pick random.
    std::shuffle(pool.begin(), pool.end(), rng);
    std::vector<const ItemConfig*> chosen;
    // The negative test comes first, before `count` is converted to an unsigned size. Hues 24
    // degrees apart fit at most 15 times into 360, so a count of 16 or more gives an empty list.
    if (count < 0 || !Extend(pool, 0, count, ShapesMustDiffer(count), chosen)) return {};
    std::vector<int> ids;
    ids.reserve(chosen.size());
    for (const auto* config : chosen) ids.push_back(config->id);
    return ids;
}

}  // namespace KindLooks
