#pragma once

#include <memory>
#include <optional>

#include "platform/store/KeyValueStore.h"

namespace killtrial {

// The game's store as a kill trial sees it: every setter is announced on `fd` before it runs and
// acknowledged once it has returned, which is the moment the game counts the value as saved.
// Inside a transaction that moment is the outermost commit, so its writes share one
// acknowledgement.
class JournalingStore final : public engine::KeyValueStore {
  public:
    JournalingStore(std::unique_ptr<engine::KeyValueStore> store, int fd);

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) override;
    void SetInt(std::string_view key, int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;

  private:
    void BeginTransaction() override;
    void CommitTransaction() override;
    void Send(std::string_view line) const;
    void Acknowledge() const;

    std::unique_ptr<engine::KeyValueStore> _store;
    int _fd;
    int _depth = 0;
    std::optional<engine::StoreTransaction> _transaction;  // the wrapped store's, while one is open
};

}  // namespace killtrial
