/*
 * Layers a map of this run's writes over another store, which gets no Set call from here. Reads
 * try the map first and go to the store beneath only for keys not written since.
 */
#include "platform/store/PreviewKeyValueStore.h"

namespace engine {

// `under` must not be null: reads call it without a check.
PreviewKeyValueStore::PreviewKeyValueStore(std::unique_ptr<KeyValueStore> under)
    : _under(std::move(under)) {}

int32_t PreviewKeyValueStore::GetInt(std::string_view key, int32_t defaultValue) {
    auto it = _written.find(key);
    if (it == _written.end()) return _under->GetInt(key, defaultValue);
    // A key written here hides the one beneath whatever its kind: after SetString("k", "x"),
    // GetInt("k", 5) gives 5 even if the store beneath holds 7.
    const auto* value = std::get_if<int32_t>(&it->second);
    return value ? *value : defaultValue;
}

void PreviewKeyValueStore::SetInt(std::string_view key, int32_t value) {
    _written.insert_or_assign(std::string(key), value);
}

std::string PreviewKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    auto it = _written.find(key);
    if (it == _written.end()) return _under->GetString(key, defaultValue);
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void PreviewKeyValueStore::SetString(std::string_view key, std::string_view value) {
    _written.insert_or_assign(std::string(key), std::string(value));
}

bool PreviewKeyValueStore::HasKey(std::string_view key) {
    return _written.contains(key) || _under->HasKey(key);
}

}  // namespace engine
