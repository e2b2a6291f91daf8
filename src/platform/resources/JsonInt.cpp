/*
 * Reads numbers out of parsed JSON and throws the JSON library's own exceptions when a value has
 * the wrong type or does not fit. The integer readers all end in Whole, which tests the range
 * before it casts.
 */
#include "platform/resources/JsonInt.h"

#include <cmath>
#include <limits>
#include <string>

namespace engine {
namespace {

void RequireNumber(const nlohmann::json& value) {
    if (!value.is_number())
        throw nlohmann::json::type_error::create(
            302, std::string("type must be number, but is ") + value.type_name(), &value);
}

[[noreturn]] void OutOfRange(const nlohmann::json& value, const char* what) {
    throw nlohmann::json::out_of_range::create(406, what + value.dump(), &value);
}

template <class Int>
Int Whole(const nlohmann::json& value) {
    using Limits = std::numeric_limits<Int>;
    if (value.is_number_unsigned() && value.get<uint64_t>() <= uint64_t{Limits::max()})
        return static_cast<Int>(value.get<uint64_t>());
    // is_number_integer also holds for unsigned values, so they are shut out here: read as
    // int64_t, 2^64 - 1 would turn into -1 and pass.
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const int64_t number = value.get<int64_t>();
        if (number >= Limits::min() && number <= Limits::max()) return static_cast<Int>(number);
    }
    if (value.is_number_float()) {
        // 2^63 itself does not fit: the bounds compare as doubles, the upper one exclusive.
        const double number = value.get<double>();
        // For int, digits is 31, so -2^31 is allowed and 2^31 is not. 5.0 reads as 5; 5.5 fails
        // the floor test and NaN fails every comparison.
        const double below = -std::ldexp(1.0, Limits::digits),
                     above = std::ldexp(1.0, Limits::digits);
        if (number >= below && number < above && number == std::floor(number))
            return static_cast<Int>(number);
    }
    // Sorts the failures: a string or null gets the type error, and only a number goes on to the
    // range error.
    RequireNumber(value);
    OutOfRange(value, "not a whole number within range: ");
}

template <class Int>
Int WholeAt(const nlohmann::json& object, const char* key, Int fallback) {
    // find on a non-object just reports no match, which would pass a malformed value off as a
    // missing key.
    if (!object.is_object())
        throw nlohmann::json::type_error::create(
            306, std::string("cannot use value() with ") + object.type_name(), &object);
    auto it = object.find(key);
    return it == object.end() ? fallback : Whole<Int>(*it);
}

}  // namespace

int JsonInt(const nlohmann::json& value) {
    return Whole<int>(value);
}

int JsonInt(const nlohmann::json& object, const char* key, int fallback) {
    return WholeAt<int>(object, key, fallback);
}

int64_t JsonInt64(const nlohmann::json& object, const char* key, int64_t fallback) {
    return WholeAt<int64_t>(object, key, fallback);
}

std::vector<int> JsonInts(const nlohmann::json& object, const char* key) {
    std::vector<int> numbers;
    if (!object.is_object() || !object.contains(key)) return numbers;
    const nlohmann::json& list = object.at(key);
    if (!list.is_array())
        throw nlohmann::json::type_error::create(
            302, std::string("type must be array, but is ") + list.type_name(), &list);
    // One bad element throws, so a caller never gets part of a list.
    for (const nlohmann::json& value : list) numbers.push_back(JsonInt(value));
    return numbers;
}

float JsonFloat(const nlohmann::json& object, const char* key, float fallback, float limit) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    RequireNumber(*it);
    const double number = it->get<double>();
    // Written as a negated test so that NaN, for which <= is false, is refused too.
    if (!(std::abs(number) <= limit)) OutOfRange(*it, "number out of range: ");
    return static_cast<float>(number);
}

}  // namespace engine
