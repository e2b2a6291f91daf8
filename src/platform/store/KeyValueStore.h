#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The player's flat map from text keys to a 32-bit integer or a text. A key holds one kind of
// value at a time and a write of either kind replaces whatever the key held. A key read as the
// other kind (or holding what the store never writes: a real, a blob, an integer past 32 bits)
// is damaged: its value is kept under "<key>_damaged" (then "_damaged_2", ...), one line is
// logged, the key is removed and the reader gets its default.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;

  private:
    friend class StoreTransaction;
    // Nested pairs join the outermost one, whose end commits every write made since its start.
    virtual void BeginTransaction() {}
    virtual void CommitTransaction() {}
};

// Writes that belong together: made while one lives, they reach the store's file together when
// the outermost one ends, so a kill leaves all of them or none.
class StoreTransaction {
  public:
    explicit StoreTransaction(KeyValueStore& store);
    StoreTransaction();
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

  private:
    KeyValueStore& _store;
};

// The process's store: an in-memory one until the app (or a test) installs another.
KeyValueStore& Store();
// Installs `store` as the process's store; null installs a fresh in-memory store.
void SetStore(std::unique_ptr<KeyValueStore> store);

// The first of "<key>_damaged", "<key>_damaged_2", ... that the store does not hold.
std::string FreeDamagedKey(KeyValueStore& store, std::string_view key);
// The one line logged when a stored value is kept aside.
void LogKeptDamaged(std::string_view key, std::string_view reason, std::string_view backup);

}  // namespace engine
