#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

// The range-checked reads of numbers from outside: data assets, data-folder files, replies.
// A fraction, or a number past the type's range, fails like any other wrong value (a json
// exception the loader logs), where a plain read would cast it undefined.
int JsonInt(const nlohmann::json& value);
// The number at `key`, or `fallback` when the object has no such key.
int JsonInt(const nlohmann::json& object, const char* key, int fallback);
int64_t JsonInt64(const nlohmann::json& object, const char* key, int64_t fallback);
// The list of numbers at `key`; none when the key is absent.
std::vector<int> JsonInts(const nlohmann::json& object, const char* key);
// The number at `key` within -limit..limit, or `fallback` when absent; a number past the limit,
// or one that is not finite, fails.
float JsonFloat(const nlohmann::json& object, const char* key, float fallback, float limit);

}  // namespace engine
