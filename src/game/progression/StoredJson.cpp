/*
 * Sets unreadable record text aside so that its key can be used again.
 */
#include "game/progression/StoredJson.h"

namespace StoredJson {

void KeepDamaged(std::string_view key, const std::string& text, std::string_view reason) {
    engine::KeyValueStore& store = engine::Store();
    const std::string backup = engine::FreeDamagedKey(store, key);
    // One transaction covers both writes, the backup and the emptied key.
    engine::StoreTransaction transaction(store);
    store.SetString(backup, text);
    store.SetString(key, "");
    engine::LogKeptDamaged(key, reason, backup);
}

}  // namespace StoredJson
