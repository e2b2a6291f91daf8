/*
 * Keeps integers and texts in one map, where the variant tells which kind a key holds. A getter
 * that meets the other kind moves the value to a backup key and returns the default, so a read can
 * change the map and the next read of that key finds it gone.
 */
#include "platform/store/MemoryKeyValueStore.h"

namespace engine {

int32_t MemoryKeyValueStore::GetInt(std::string_view key, int32_t defaultValue) {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    if (const auto* value = std::get_if<int32_t>(&it->second)) return *value;
    KeepDamaged(it, "a text where an integer belongs");
    return defaultValue;
}

void MemoryKeyValueStore::SetInt(std::string_view key, int32_t value) {
    _values.insert_or_assign(std::string(key), value);
}

std::string MemoryKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = _values.find(key);
    if (it == _values.end()) return std::string(defaultValue);
    if (const auto* value = std::get_if<std::string>(&it->second)) return *value;
    KeepDamaged(it, "an integer where a text belongs");
    return std::string(defaultValue);
}

void MemoryKeyValueStore::SetString(std::string_view key, std::string_view value) {
    _values.insert_or_assign(std::string(key), std::string(value));
}

void MemoryKeyValueStore::KeepDamaged(Values::iterator it, std::string_view reason) {
    const std::string backup = FreeDamagedKey(*this, it->first);
    LogKeptDamaged(it->first, reason, backup);
    // Inserting into a std::map leaves `it` valid, so the value can be moved out first; the erase
    // comes last because the log line and the backup name are made from its key.
    _values.insert_or_assign(backup, std::move(it->second));
    _values.erase(it);
}

bool MemoryKeyValueStore::HasKey(std::string_view key) {
    return _values.contains(key);
}

}  // namespace engine
