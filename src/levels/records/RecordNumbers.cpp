/*
 * Reads JSON numbers as doubles and checks their range before casting to int or float, so neither
 * cast meets a value it cannot hold. A failing field throws, and each enclosing list adds its
 * place as the error passes up.
 */
#include "levels/records/RecordNumbers.h"

#include <fmt/format.h>

#include <cmath>

namespace {

// A json error for anything that is not a number, as the plain reads give.
double AsDouble(const nlohmann::json& value) {
    // Unsigned comes first because is_number_integer is true for unsigned values too:
    // 18446744073709551615 read as int64_t would become -1 and pass a range of -1..999.
    if (value.is_number_unsigned()) return static_cast<double>(value.get<uint64_t>());
    if (value.is_number_integer()) return static_cast<double>(value.get<int64_t>());
    return value.get<double>();
}

double Within(const nlohmann::json& value, double lo, double hi, std::string_view name) {
    const double number = AsDouble(value);
    // The negated test also refuses NaN, which fails both comparisons.
    if (!(number >= lo && number <= hi))
        throw RecordRangeError(fmt::format("{} is {}, outside {}..{}", name, number, lo, hi));
    return number;
}

}  // namespace

void RecordRangeError::AddPlace(std::string_view outer) {
    // Places arrive innermost first, so the outer one goes in front: "slot 2" becomes "row 1, slot
    // 2".
    _place = _place.empty() ? std::string(outer) : fmt::format("{}, {}", outer, _place);
}

int ToInt(const nlohmann::json& value, int lo, int hi, std::string_view name) {
    const double number = Within(value, lo, hi, name);
    if (number != std::floor(number))
        throw RecordRangeError(fmt::format("{} is {}, not a whole number", name, number));
    return static_cast<int>(number);
}

int ReadInt(const nlohmann::json& j, const char* key, int fallback, int lo, int hi,
            std::string_view name) {
    auto it = j.find(key);
    // The fallback is returned unchecked; a key that is present but null is not absent and raises
    // a json error.
    return it == j.end() ? fallback : ToInt(*it, lo, hi, name.empty() ? key : name);
}

float ReadFloat(const nlohmann::json& j, const char* key, float fallback, float lo, float hi,
                std::string_view name) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    return static_cast<float>(Within(*it, lo, hi, name.empty() ? key : name));
}
