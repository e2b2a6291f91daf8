#pragma once

#include <filesystem>

namespace engine {

// The folder of the player's saved data: the one the app was given (--data-dir), else the
// user's data folder of the platform, else the working folder.
const std::filesystem::path& DataFolder();
// An empty folder goes back to the platform's user data folder.
void SetDataFolder(std::filesystem::path folder);
// Where the game keeps what it can make again (rasters): the user's cache folder
// ($XDG_CACHE_HOME or ~/.cache, then "embertrays"), else "cache" in the data folder.
std::filesystem::path UserCacheFolder();

}  // namespace engine
