#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "platform/store/KeyValueStore.h"

namespace engine {

// Reads a store as it is and keeps every write in memory on top of it, so a run that only looks
// (a screenshot, a popup shown by path) shows the player's profile without changing it.
class PreviewKeyValueStore final : public KeyValueStore {
  public:
    explicit PreviewKeyValueStore(std::unique_ptr<KeyValueStore> under);

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) override;
    void SetInt(std::string_view key, int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;

  private:
    std::unique_ptr<KeyValueStore> _under;
    std::map<std::string, std::variant<int32_t, std::string>, std::less<>> _written;
};

}  // namespace engine
