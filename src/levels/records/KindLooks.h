#pragma once

#include <random>
#include <string>
#include <vector>

#include "levels/records/ItemDataSO.h"

// Kinds in one level must not look alike at phone size: up to `DISTINCT_SHAPES` kinds each
// have their own piece shape, and any two differ in hue by at least `MIN_HUE_GAP` degrees.
// The item mix only reshuffles pictures among a level's ItemSet, so a level whose ItemSet
// keeps to this keeps to it on every play.
namespace KindLooks {

constexpr int DISTINCT_SHAPES = 12;
constexpr int MIN_HUE_GAP = 24;

// Degrees between two hues around the colour circle (0..180).
int HueGap(int a, int b);

// One line per pair of kinds that look alike, or per kind the table cannot describe.
std::vector<std::string> Check(const std::vector<int>& kinds, const ItemDataSO& items);

// `count` kinds of the table that keep to the rule, drawn at random; empty when there are none.
std::vector<int> Pick(int count, const ItemDataSO& items, std::mt19937& rng);

}  // namespace KindLooks
