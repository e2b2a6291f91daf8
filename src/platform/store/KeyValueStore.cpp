/*
 * Holds the process's one store and the helpers that stores share. SetStore destroys the store it
 * replaces, so references from Store() and transactions still open on it must not outlast the
 * swap.
 */
#include "platform/store/KeyValueStore.h"

#include "platform/log/Log.h"
#include "platform/store/MemoryKeyValueStore.h"

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& Current() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
    return store;
}

}  // namespace

KeyValueStore& Store() {
    return *Current();
}

std::string FreeDamagedKey(KeyValueStore& store, std::string_view key) {
    std::string backup = std::string(key) + "_damaged";
    // With "k_damaged" and "k_damaged_2" taken this stops at "k_damaged_3", so no earlier backup
    // is overwritten.
    for (int n = 2; store.HasKey(backup); ++n)
        backup = std::string(key) + "_damaged_" + std::to_string(n);
    return backup;
}

void LogKeptDamaged(std::string_view key, std::string_view reason, std::string_view backup) {
    LogWarning("Stored value {} could not be read ({}); kept it under {} and started afresh", key,
               reason, backup);
}

StoreTransaction::StoreTransaction(KeyValueStore& store) : _store(store) {
    _store.BeginTransaction();
}

StoreTransaction::StoreTransaction() : StoreTransaction(Store()) {}

StoreTransaction::~StoreTransaction() {
    // Runs however the scope is left, so writes made before an early return are committed too.
    _store.CommitTransaction();
}

void SetStore(std::unique_ptr<KeyValueStore> store) {
    Current() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
}

}  // namespace engine
