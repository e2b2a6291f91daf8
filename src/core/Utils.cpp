/*
 * Shortens large numbers for display with a K, M or B suffix, using integer arithmetic throughout
 * so no floating-point error creeps in.
 */
#include "core/Utils.h"

namespace Utils {
namespace {

uint64_t PowerOfTen(int exponent) {
    uint64_t value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

// `magnitude` / `unit` with at most `decimals` decimals, rounded half away from zero.
std::string Scaled(int64_t num, uint64_t unit, int decimals, char suffix) {
    // Negating as unsigned keeps the lowest int64_t value from overflowing.
    const uint64_t magnitude =
        num < 0 ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
    // One unit of the last decimal kept. For 12,345 in K it is 100, so rounded is 123, giving
    // "12.3K".
    const uint64_t step = unit / PowerOfTen(decimals);
    const uint64_t rounded = (magnitude + step / 2) / step;
    const uint64_t whole = rounded / PowerOfTen(decimals);
    uint64_t fraction = rounded % PowerOfTen(decimals);
    std::string text = num < 0 ? "-" : "";
    text += std::to_string(whole);
    if (fraction != 0) {
        int digits = decimals;
        // Drops trailing zeros: 1,500,000 has fraction 50, which becomes 5 and prints "1.5M".
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        const std::string fractionText = std::to_string(fraction);
        // Restores leading zeros lost in the integer: 1,050,000 has fraction 5 with two digits,
        // hence "1.05M".
        text += '.' + std::string(digits - fractionText.size(), '0') + fractionText;
    }
    return text + suffix;
}

}  // namespace

std::string FormatNumber(int64_t num) {
    if (num < -999'999'999 || num > 999'999'999) return Scaled(num, 1'000'000'000, 3, 'B');
    if (num < -999'999 || num > 999'999) return Scaled(num, 1'000'000, 2, 'M');
    if (num < 10'000) return std::to_string(num);
    return Scaled(num, 1'000, 1, 'K');
}

}  // namespace Utils
