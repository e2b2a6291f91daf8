#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/json/JsonText.h"
#include "platform/store/KeyValueStore.h"

// JSON records kept under one store key. Records convert to and from nlohmann::ordered_json so
// that their fields are written in the order the record declares them.
namespace StoredJson {

using Json = nlohmann::ordered_json;

// A record whose text parses but does not hold what the record needs.
struct Damaged : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Keeps damaged text under a free backup key (key + "_damaged", then "_damaged_2", ...), logs
// one line and empties the key, so the record starts afresh without losing what was there.
void KeepDamaged(std::string_view key, const std::string& text, std::string_view reason);

// The record under `key`: nothing when the key is missing or empty, or when its text is not a
// JSON object that reads as T (that text is then kept aside by KeepDamaged).
template <class T>
std::optional<T> Read(std::string_view key) {
    const std::string text = engine::Store().GetString(key);
    if (text.empty()) return std::nullopt;
    try {
        const Json json = engine::ParseJson<Json>(text);
        if (!json.is_object()) {
            KeepDamaged(key, text, "not a JSON object");
            return std::nullopt;
        }
        return json.get<T>();
    } catch (const Json::exception& error) {
        KeepDamaged(key, text, error.what());
    } catch (const Damaged& error) {
        KeepDamaged(key, text, error.what());
    }
    return std::nullopt;
}

template <class T>
void Write(std::string_view key, const T& record) {
    engine::Store().SetString(key, Json(record).dump());
}

template <class V>
struct IsVector : std::false_type {};
template <class E>
struct IsVector<std::vector<E>> : std::true_type {};

// Reads a JSON value into `out`. Integers must be whole numbers within the field's range (a tick
// stored as 1.5e40 is damage, not a truncated number); lists must be lists.
template <class V>
void ReadValue(const Json& json, V& out) {
    if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
        if (!json.is_number_integer()) throw Damaged("expected a whole number");
        const bool fits = json.is_number_unsigned()
                              ? json.get<uint64_t>() <= uint64_t{std::numeric_limits<V>::max()}
                              : json.get<int64_t>() >= int64_t{std::numeric_limits<V>::min()} &&
                                    json.get<int64_t>() <= int64_t{std::numeric_limits<V>::max()};
        if (!fits) throw Damaged("number out of range");
        out =
            static_cast<V>(json.is_number_unsigned() ? json.get<uint64_t>() : json.get<int64_t>());
    } else if constexpr (IsVector<V>::value) {
        if (!json.is_array()) throw Damaged("expected a list");
        V values(json.size());
        for (size_t i = 0; i < values.size(); ++i) ReadValue(json[i], values[i]);
        out = std::move(values);
    } else {
        json.get_to(out);
    }
}

// Reads `name` into `field` when the object has it; a missing field keeps its default, a field
// of the wrong kind makes the record damaged.
template <class V>
void ReadField(const Json& json, const char* name, V& field) {
    if (auto it = json.find(name); it != json.end()) ReadValue(*it, field);
}

}  // namespace StoredJson
