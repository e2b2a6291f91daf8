#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

// Small helpers shared by several parts of the game.
namespace Utils {

// Compact number text for counters: plain digits up to 9,999 (and down to -999,999), then
// "12.3K", "1.23M", "2.5B"; the quotient rounds half away from zero, trailing zeros dropped.
std::string FormatNumber(int64_t num);

// A copy that shares nothing mutable with its source. The game's records are plain values
// (numbers, texts, vectors of records), so their copy is already deep.
template <class T>
requires std::is_copy_constructible_v<T> T DeepCopy(const T& value) {
    return value;
}

// Truth values in the store are the integers 1 and 0; only 1 reads as true.
inline int BoolToInt(bool value) {
    return value ? 1 : 0;
}
inline bool IntToBool(int value) {
    return value == 1;
}

}  // namespace Utils
