#pragma once

#include <atomic>
#include <filesystem>
#include <string>

#include "services/RemoteConfigService.h"

namespace HalvaneSDK {

// The remote configuration server over HTTPS: each fetch GETs a JSON object of key to value,
// on a worker thread, with a timeout. The reply and its ETag are kept in `cacheFile`; the next
// fetch asks with If-None-Match, and a 304 reuses the kept values. The last good copy is
// active from construction on, so an offline run reads what the server said last time.
class HttpRemoteConfig final : public RemoteConfigService {
  public:
    HttpRemoteConfig(std::string url, std::filesystem::path cacheFile, float timeoutSeconds);
    ~HttpRemoteConfig() override;

    static constexpr const char* CACHE_FILE = "remote_config_cache.json";

  protected:
    Fetched Fetch() override;
    bool FetchesOnWorkerThread() const override { return true; }

  private:
    void LoadCache();

    std::string _url;
    std::filesystem::path _cacheFile;
    float _timeoutSeconds;
    std::string _etag;
    nlohmann::json _cached;  // null until a good copy exists
    std::atomic<bool> _cancel = false;
};

}  // namespace HalvaneSDK
