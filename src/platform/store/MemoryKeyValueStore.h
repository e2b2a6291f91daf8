#pragma once

#include <map>
#include <variant>

#include "platform/store/KeyValueStore.h"

namespace engine {

// A store that lives only as long as the process; for tests and tools.
class MemoryKeyValueStore final : public KeyValueStore {
  public:
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) override;
    void SetInt(std::string_view key, int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;

  private:
    using Values = std::map<std::string, std::variant<int32_t, std::string>, std::less<>>;
    void KeepDamaged(Values::iterator it, std::string_view reason);

    Values _values;
};

}  // namespace engine
