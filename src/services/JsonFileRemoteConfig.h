#pragma once

#include <filesystem>

#include "services/RemoteConfigService.h"

namespace HalvaneSDK {

// Stands in for the remote configuration server: each fetch reads a JSON object of key to value
// from a file. A missing or unreadable file is a failed fetch, as when the server is unreachable.
class JsonFileRemoteConfig final : public RemoteConfigService {
  public:
    explicit JsonFileRemoteConfig(std::filesystem::path file) : _file(std::move(file)) {}

  protected:
    Fetched Fetch() override;

  private:
    std::filesystem::path _file;
};

}  // namespace HalvaneSDK
