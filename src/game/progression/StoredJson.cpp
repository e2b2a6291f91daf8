#include "game/progression/StoredJson.h"

#include "platform/log/Log.h"

namespace StoredJson {

void KeepDamaged(std::string_view key, const std::string& text, std::string_view reason) {
    engine::KeyValueStore& store = engine::Store();
    std::string backup = std::string(key) + "_damaged";
    for (int n = 2; store.HasKey(backup); ++n)
        backup = std::string(key) + "_damaged_" + std::to_string(n);
    store.SetString(backup, text);
    store.SetString(key, "");
    engine::LogWarning(
        "Stored record {} could not be read ({}); kept it under {} and started afresh", key, reason,
        backup);
}

}  // namespace StoredJson
