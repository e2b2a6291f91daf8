#include "app/App.h"

#include <cstdio>

#include "app/AddressSpace.h"
#include "app/BotProfile.h"
#include "app/DebugTools.h"
#include "app/FixedStep.h"
#include "app/QuitSignals.h"
#include "app/Screenshot.h"
#include "app/SpritesScene.h"
#include "app/StartClock.h"
#include "app/Window.h"
#include "app/autoplay/Autoplay.h"
#include "app/autoplay/EditorBot.h"
#include "core/Configs.h"
#include "game/editor/EditorScenes.h"
#include "game/editor/EditorSession.h"
#include "game/progression/DemoData.h"
#include "game/progression/UserData.h"
#include "game/shell/GameLayers.h"
#include "game/shell/ResourceTable.h"
#include "game/shell/ShippedItems.h"
#include "game/shell/flow/GameManager.h"
#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/net/Reachability.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/RasterDiskCache.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/Resources.h"
#include "platform/store/DataFolder.h"
#include "platform/store/PreviewKeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "platform/time/Random.h"
#include "scenes/EditorScene.h"
#include "scenes/GameplayScene.h"
#include "scenes/HomeScene.h"
#include "scenes/LoadingScene.h"
#include "scenes/MediaScene.h"
#include "scenes/NoticeScene.h"
#include "scenes/WidgetsScene.h"
#include "services/EventSink.h"
#include "services/LocalServices.h"
#include "services/MemoryEventSink.h"
#include "services/notifications/NotificationService.h"

namespace app {
namespace {

// Said on screen, and logged, by a run that cannot reach the player's data.
constexpr const char* STORE_NOTICE =
    "Ember Trays is already open, or its save folder cannot be reached. Close the other copy "
    "and start again.";
constexpr int STORE_NOTICE_EXIT = 3;

// What the command line adds to a scene: the bot, the debug keys, a popup to show.
void AddTools(engine::Scene& scene, const Options& options) {
    if (options.debug) scene.CreateObject("DebugKeys")->AddComponent<DebugKeys>();
    if (!options.show.empty())
        scene.CreateObject("ShowPopup")->AddComponent<ShowPopupOnStart>(options.show);
}

void RegisterScenes(engine::Engine& engine, const Options& options) {
    engine.RegisterScene(100, "empty", [](engine::Scene&) {});
    engine.RegisterScene(101, "sprites", BuildSpritesScene);
    engine.RegisterScene(102, "widgets", scenes::BuildWidgetsScene);
    engine.RegisterScene(103, "media", scenes::BuildMediaScene);
    engine.RegisterScene(
        104, "notice", [](engine::Scene& scene) { scenes::BuildNoticeScene(scene, STORE_NOTICE); });
    engine.RegisterScene(EDITOR_SCENE, "editor", [&options](engine::Scene& scene) {
        scenes::BuildEditorScene(scene);
        if (options.autoplay) scene.CreateObject("EditorBot")->AddComponent<EditorBot>();
    });
    engine.RegisterScene(EDITOR_PLAY_SCENE, "editplay", scenes::BuildEditorPlayScene);
    engine.RegisterScene(static_cast<int>(Configs::SCENE_INDEX::LOAD), "load",
                         [&options](engine::Scene& scene) {
                             scenes::BuildLoadingScene(scene);
                             AddTools(scene, options);
                         });
    engine.RegisterScene(static_cast<int>(Configs::SCENE_INDEX::HOME), "home",
                         [&options](engine::Scene& scene) {
                             scenes::BuildHomeScene(scene);
                             if (AutoplayEnabled())
                                 scene.CreateObject("Autoplay")->AddComponent<AutoplayHome>();
                             AddTools(scene, options);
                         });
    engine.RegisterScene(static_cast<int>(Configs::SCENE_INDEX::GAMEPLAY), "gameplay",
                         [&options](engine::Scene& scene) {
                             scenes::BuildGameplayScene(scene);
                             if (AutoplayEnabled())
                                 scene.CreateObject("Autoplay")->AddComponent<AutoplayController>();
                             AddTools(scene, options);
                         });
}

// The profile and the service logs live in the data folder. False when the profile cannot be
// had (another copy holds it, or the folder is out of reach): nothing is set up then.
bool OpenPlayerData(const Options& options) {
    engine::SetDataFolder(options.dataDir);
    std::error_code error;
    std::filesystem::create_directories(engine::DataFolder(), error);
    auto sqlite = std::make_unique<engine::SqliteKeyValueStore>(
        engine::DataFolder() / engine::SqliteKeyValueStore::FILE_NAME);
    const bool persistent = sqlite->IsPersistent();
    std::unique_ptr<engine::KeyValueStore> store = std::move(sqlite);
    if (options.wrapProfile) store = options.wrapProfile(std::move(store));
    // A run that only looks at a screen shows the profile and changes nothing in it: no heart
    // charged for the level it opens, no popup's grant kept.
    if (!options.screenshot.empty() || !options.show.empty())
        store = std::make_unique<engine::PreviewKeyValueStore>(std::move(store));
    engine::SetStore(std::move(store));
    if (!persistent) return false;
    const std::filesystem::path settings = options.servicesFile.empty()
                                               ? engine::DataFolder() / HalvaneSDK::SERVICES_FILE
                                               : std::filesystem::path(options.servicesFile);
    HalvaneSDK::SetSettings(HalvaneSDK::LoadServicesSettings(settings));
    HalvaneSDK::UseServices(engine::DataFolder(), HalvaneSDK::Settings(), options.remoteConfigFile);
    return true;
}

// The bot's services read the data folder's remote values but write nothing there: its events
// and notifications stay in memory.
void UseBotServices(const Options& options) {
    HalvaneSDK::UseServices(engine::DataFolder(), {}, options.remoteConfigFile);
    HalvaneSDK::SetAnalytics(std::make_unique<HalvaneSDK::MemoryEventSink>());
    HalvaneSDK::SetAttribution(std::make_unique<HalvaneSDK::MemoryEventSink>());
    HalvaneSDK::SetNotifications(std::make_unique<HalvaneSDK::LocalNotifications>());
}

// The bot plays on a fresh profile and keeps its events in memory, so the player's profile
// and analytics in the data folder are never touched; remote values still come from there,
// so a run can choose the level list.
void OpenBotData(const Options& options) {
    engine::SetDataFolder(options.dataDir);
    engine::SetStore(nullptr);
    UseBotServices(options);
}

// The bot's own profile, kept from run to run in its folder; the events stay in memory as on a
// fresh profile. False, with one log line, when the folder is not the bot's to write.
bool OpenKeptBotData(const Options& options) {
    engine::SetDataFolder(options.dataDir);
    const std::filesystem::path folder = options.botProfile;
    if (const std::string problem = BotProfileProblem(folder, engine::DataFolder());
        !problem.empty()) {
        engine::LogError("{}", problem);
        return false;
    }
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    auto sqlite = std::make_unique<engine::SqliteKeyValueStore>(
        folder / engine::SqliteKeyValueStore::FILE_NAME);
    if (!sqlite->IsPersistent()) {
        engine::LogError("the bot's profile in {} cannot be opened", folder.string());
        return false;
    }
    engine::SetStore(std::move(sqlite));
    UseBotServices(options);
    return true;
}

// Rasters kept from start to start: beside the data named on the command line (tests, the
// bench), else in the user's cache folder. A headless run rasterises nothing.
void OpenRasterCache(const Options& options) {
    if (options.headless) return;
    engine::SetSvgRasterCache(std::make_unique<engine::RasterDiskCache>(CacheFolder(options)));
}

// Input comes first so everything later in the frame reads this frame's pointer.
void AddSystems(engine::Engine& engine, const Options& options) {
    engine.GetOrAddSystem<engine::Input>();
    engine.GetOrAddSystem<engine::Physics2D>();
    engine.GetOrAddSystem<engine::RenderSystem>();
    const bool silent = options.headless || !options.screenshot.empty();
    engine.GetOrAddSystem<engine::AudioSystem>().Open(silent);
}

// The null renderer the render system starts with stands in for the window.
int RunHeadless(engine::Engine& engine, int sceneIndex, const Options& options) {
    engine.LoadScene(sceneIndex);
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        engine.Step(FIXED_STEP);
        if (engine.QuitRequested() || QuitSignalled()) break;
    }
    return 0;
}

int RunScenes(const Options& options) {
    engine::Engine engine;
    AddSystems(engine, options);
    RegisterScenes(engine, options);
    // A popup asked for by path is shown over a level unless a scene is named.
    const std::string sceneName = !options.scene.empty() ? options.scene
                                  : options.show.empty() ? "load"
                                                         : "gameplay";
    const int index = engine.SceneIndexByName(sceneName);
    if (index < 0) {
        engine::LogError("no scene named {}", sceneName);
        return 2;
    }
    if (index <= static_cast<int>(Configs::SCENE_INDEX::GAMEPLAY))
        GameManager::SetCurrentScene(static_cast<Configs::SCENE_INDEX>(index));
    if (!options.screenshot.empty()) return RunScreenshot(engine, index, options);
    const int code =
        options.headless ? RunHeadless(engine, index, options) : RunWindow(engine, index, options);
    if (options.edit) return options.autoplay && code == 0 ? EditorBot::ExitCode() : code;
    // A run stopped by --frames or by a quit signal is judged on what it played.
    const bool cutShort = (options.frames > 0 && !engine.QuitRequested()) || QuitSignalled();
    return options.autoplay && code == 0 ? AutoplayExitCode(cutShort) : code;
}

// Playing on memory would lose the whole run at its end, so the run says why and stops.
int ShowStoreNotice(const Options& options) {
    engine::LogError("{}", STORE_NOTICE);
    if (!options.headless) {
        Options notice = options;
        notice.scene = "notice";
        RunScenes(notice);
    }
    return STORE_NOTICE_EXIT;
}

}  // namespace

std::filesystem::path CacheFolder(const Options& options) {
    return options.dataDir.empty() ? engine::UserCacheFolder() : engine::DataFolder() / "cache";
}

std::optional<engine::PixelSize> ParseSize(const std::string& text) {
    constexpr int MAX_SIDE = 8192;
    int width = 0, height = 0;
    char x = 0, rest = 0;
    const int read = std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest);
    if (read != 3 || x != 'x' || width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE)
        return std::nullopt;
    return engine::PixelSize{width, height};
}

namespace {

// The editor plays its levels on a fresh profile with its events in memory, as the bot does, so
// the player's progress and hearts are never spent on a test.
int RunEditor(const Options& options) {
    OpenBotData(options);
    OpenRasterCache(options);
    EditorSession::Open(options.editFile, engine::AssetPath("data/levels"),
                        engine::AssetPath("data/StageContainerSO.json"), ShippedItems());
    Options editor = options;
    editor.scene = "editor";
    const int code = RunScenes(editor);
    EditorSession::Close();
    HalvaneSDK::CloseServices();
    return code;
}

}  // namespace

int Run(const Options& options) {
    CatchQuitSignals();
    FitAddressSpace();
    if (!options.assetDir.empty()) engine::SetAssetRoot(options.assetDir);
    RegisterResources();
    RegisterGameLayers();
    if (options.seed) engine::Rng().Seed(*options.seed);
    Configs::SetDebugRun(options.debug);
    if (options.clockStart)
        engine::SetClock(std::make_unique<StartedWallClock>(*options.clockStart));
    if (options.offline) engine::SetReachabilityOverride(engine::NetworkReachability::NotReachable);
    if (options.edit) return RunEditor(options);
    if (options.autoplay && options.botOnProfile) {
        EnableAutoplay({.onProfile = true});
        if (!OpenPlayerData(options)) return ShowStoreNotice(options);
    } else if (options.autoplay && !options.botProfile.empty()) {
        if (!options.levels.empty() || options.level > 0) {
            engine::LogError(
                "--bot-profile plays the profile's own next level; "
                "--levels and --level do not go with it");
            return 2;
        }
        EnableAutoplay({.keptProfile = true});
        if (!OpenKeptBotData(options)) return 2;
    } else if (options.autoplay) {
        if (!EnableAutoplay(options.levels, options.level)) return 2;
        OpenBotData(options);
    } else if (!options.botProfile.empty()) {
        engine::LogError("--bot-profile goes with --autoplay");
        return 2;
    } else {
        if (!OpenPlayerData(options)) return ShowStoreNotice(options);
        if (options.level > 0) UserData::SetCurrentLevel(options.level - 1);
    }
    if (!options.demoData.empty())
        if (const auto demo = DemoData::FromFile(options.demoData)) demo->Seed();
    PrepareAutoplay();
    OpenRasterCache(options);
    const int code = RunScenes(options);
    // The senders stop while the process is whole; what they still hold waits on disk.
    HalvaneSDK::CloseServices();
    return code;
}

}  // namespace app
