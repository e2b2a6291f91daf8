#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

// The player's flat map from text keys to a 32-bit integer or a text. A key holds one kind of
// value at a time: reading it as the other kind yields the reader's default, and a write of
// either kind replaces whatever the key held.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) = 0;
};

// The process's store: an in-memory one until the app (or a test) installs another.
KeyValueStore& Store();
// Installs `store` as the process's store; null installs a fresh in-memory store.
void SetStore(std::unique_ptr<KeyValueStore> store);

}  // namespace engine
