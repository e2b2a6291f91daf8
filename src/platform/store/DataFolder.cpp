/*
 * Picks the folders for saved data and for the cache. The data folder is settled at its first use
 * and kept in one static, which SetDataFolder overwrites or clears; a reference from DataFolder
 * must not be held across a clearing call.
 */
#include "platform/store/DataFolder.h"

#include <SDL.h>

#include <cstdlib>
#include <optional>

#include "platform/log/Log.h"

namespace engine {
namespace {

std::optional<std::filesystem::path>& Folder() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path UserFolder() {
    char* pref = SDL_GetPrefPath("Halvane", "EmberTrays");
    if (!pref) {
        LogWarning("No user data folder ({}); data goes into the working folder", SDL_GetError());
        return ".";
    }
    // The path copies the text, which has to happen before SDL frees it.
    std::filesystem::path folder = pref;
    SDL_free(pref);
    return folder;
}

}  // namespace

const std::filesystem::path& DataFolder() {
    if (!Folder()) Folder() = UserFolder();
    return *Folder();
}

std::filesystem::path UserCacheFolder() {
#ifndef __ANDROID__
    // An unset, empty or relative value is passed over and HOME is tried next.
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg == '/')
        return std::filesystem::path(xdg) / "embertrays";
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return std::filesystem::path(home) / ".cache" / "embertrays";
#endif
    return DataFolder() / "cache";
}

void SetDataFolder(std::filesystem::path folder) {
    if (folder.empty())
        Folder().reset();
    else
        Folder() = std::move(folder);
}

}  // namespace engine
