#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace engine {

// A whole number of a data asset. A fraction, or a number past int's range, fails like any other
// wrong value (a json exception the loader logs), where a plain read would cast it undefined.
int JsonInt(const nlohmann::json& value);
// The number at `key`, or `fallback` when the object has no such key.
int JsonInt(const nlohmann::json& object, const char* key, int fallback);
// The list of numbers at `key`; none when the key is absent.
std::vector<int> JsonInts(const nlohmann::json& object, const char* key);

}  // namespace engine
