/*
 * Starts the game headless with autoplay and wraps its profile store in a JournalingStore, so that
 * setter calls are reported on fd; if app::Run returns, the result is 1 whatever the reason.
 */
#include "PlaySession.h"

#include "JournalingStore.h"
#include "app/App.h"

namespace killtrial {

int PlayUntilKilled(const std::filesystem::path& dataDir, int fd, uint32_t seed) {
    app::Options options;
    options.dataDir = dataDir.string();
    options.seed = seed;
    options.headless = true;
    options.autoplay = true;
    options.botOnProfile = true;
    options.wrapProfile = [fd](std::unique_ptr<engine::KeyValueStore> store) {
        return std::make_unique<JournalingStore>(std::move(store), fd);
    };
    app::Run(options);
    return 1;
}

}  // namespace killtrial
