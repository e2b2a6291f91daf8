#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/RendererChoice.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/KeyValueStore.h"

namespace app {

struct Options {
    std::string dataDir;
    std::string assetDir;
    std::optional<uint32_t> seed;
    bool headless = false;
    bool fullscreen = false;
    int frames = 0;  // 0: until the game quits
    std::string screenshot;
    float after = 1;
    std::string scene;
    bool autoplay = false;
    bool debug = false;
    std::string show;      // a popup's resource path, opened over the scene
    bool offline = false;  // the internet reads as unreachable
    // The wall clock starts at this moment (UTC ticks) and runs on from there.
    std::optional<int64_t> clockStart;
    // The level editor, on this level file (empty: a new level in the levels folder).
    bool edit = false;
    std::string editFile;
    std::string levels;
    int level = 0;
    // With --autoplay: the bot plays one sitting (today's gift, the next level, home again) on
    // the profile kept in this folder, instead of a fresh one that ends with the run.
    std::string botProfile;
    // A JSON file of hearts, heart times and the daily-task record written into the profile at
    // start (DemoData).
    std::string demoData;
    std::string servicesFile;      // empty: services.json in the data folder
    std::string remoteConfigFile;  // empty: remote_config.json in the data folder
    RendererKind renderer = RendererKind::Auto;
    // Window and screenshot size in pixels.
    engine::PixelSize size = engine::RenderSystem::DEFAULT_SIZE;
    // For the kill trials: the bot plays on the player's profile, from its current level on,
    // until stopped, and the opened profile is first handed to `wrapProfile`.
    bool botOnProfile = false;
    std::function<std::unique_ptr<engine::KeyValueStore>(std::unique_ptr<engine::KeyValueStore>)>
        wrapProfile;
};

// Reads "WxH" (each side 1 to 8192 pixels); nothing for any other text.
std::optional<engine::PixelSize> ParseSize(const std::string& text);

// Where rasters and other things the game can make again are kept from start to start.
std::filesystem::path CacheFolder(const Options& options);

int Run(const Options& options);

}  // namespace app
