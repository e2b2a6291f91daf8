#include "platform/resources/JsonInt.h"

#include <cmath>
#include <limits>

namespace engine {

int JsonInt(const nlohmann::json& value) {
    using Limits = std::numeric_limits<int>;
    if (value.is_number_unsigned() && value.get<uint64_t>() <= uint64_t{Limits::max()})
        return static_cast<int>(value.get<uint64_t>());
    if (value.is_number_integer() && !value.is_number_unsigned()) {
        const int64_t number = value.get<int64_t>();
        if (number >= Limits::min() && number <= Limits::max()) return static_cast<int>(number);
    }
    if (value.is_number_float()) {
        const double number = value.get<double>();
        if (number >= Limits::min() && number <= Limits::max() && number == std::floor(number))
            return static_cast<int>(number);
    }
    if (!value.is_number())
        throw nlohmann::json::type_error::create(
            302, std::string("type must be number, but is ") + value.type_name(), &value);
    throw nlohmann::json::out_of_range::create(
        406, "not a whole number within range: " + value.dump(), &value);
}

int JsonInt(const nlohmann::json& object, const char* key, int fallback) {
    if (!object.is_object())
        throw nlohmann::json::type_error::create(
            306, std::string("cannot use value() with ") + object.type_name(), &object);
    auto it = object.find(key);
    return it == object.end() ? fallback : JsonInt(*it);
}

std::vector<int> JsonInts(const nlohmann::json& object, const char* key) {
    std::vector<int> numbers;
    if (!object.is_object() || !object.contains(key)) return numbers;
    const nlohmann::json& list = object.at(key);
    if (!list.is_array())
        throw nlohmann::json::type_error::create(
            302, std::string("type must be array, but is ") + list.type_name(), &list);
    for (const nlohmann::json& value : list) numbers.push_back(JsonInt(value));
    return numbers;
}

}  // namespace engine
