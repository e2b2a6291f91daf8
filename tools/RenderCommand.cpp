#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "Commands.h"
#include "game/board/StageCatalog.h"
#include "game/board/StageManager.h"
#include "game/progression/UserData.h"
#include "game/stage/GameplayUIManager.h"
#include "levels/records/StageContainerSO.h"
#include "levels/records/StageDataSO.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/ImageFile.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SdlRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/store/KeyValueStore.h"
#include "scenes/GameplayScene.h"

namespace {

struct RenderArgs {
    std::string Level;
    std::string Out;
    std::string Container = EMBER_ASSET_DIR "/data/StageContainerSO.json";
};

constexpr float FRAME = 1.f / 60;
// Long enough for the trays to finish coming in.
constexpr int FRAMES = 90;

// A level the board refuses (a broken file) leaves an empty board, which is no picture of it.
bool SpawnedEveryTray(const StageDataSO& stage) {
    const auto& trays = stage.Config.TrayData;
    const auto spawned = static_cast<size_t>(
        std::count_if(trays.begin(), trays.end(), [](const TrayData& t) { return !t.Disable; }));
    const StageManager* manager = StageManager::Instance();
    return manager && manager->Trays().size() == spawned && spawned > 0;
}

struct Place {
    const char* List = nullptr;
    int Index = 0;
};

// The board is titled as the game titles the level: by its place in the default list, or else
// in the other one. A file in neither keeps the first level's title.
Place PlaceInLists(const std::filesystem::path& level, const std::string& containerFile) {
    const auto container = StageContainerFiles::Load(containerFile);
    if (!container) return {};
    const auto& lists = container.Value();
    for (const auto& [name, files] :
         {std::pair{"allStages2", &lists.allStages2}, std::pair{"allStages", &lists.allStages}})
        for (size_t i = 0; i < files->size(); ++i)
            if ((*files)[i].filename() == level.filename()) return {name, static_cast<int>(i)};
    return {};
}

// The level in the real gameplay scene, as the game draws it, through the software renderer.
int Render(const RenderArgs& args) {
    auto stage = StageDataSO::Load(args.Level);
    if (!stage) {
        std::fprintf(stderr, "%s\n", stage.Error().c_str());
        return 1;
    }
    engine::SetAssetRoot(EMBER_ASSET_DIR);
    engine::SetStore(nullptr);
    // The starting board, without the first level's tutorial over it (the tool registers no
    // popups, so asking for one would only log that it is missing).
    engine::Store().SetInt(fmt::format("Tutorial_{0}_Complete", UserData::CurrentLevel()), 1);
    StageCatalog levels = StageCatalog::FromStages({stage.Value()}, {stage.Value()});
    int code = 1;
    {
        engine::Engine engine;
        engine.GetOrAddSystem<engine::Input>();
        engine.GetOrAddSystem<engine::Physics2D>();
        auto& render = engine.GetOrAddSystem<engine::RenderSystem>();
        auto renderer = engine::SdlRenderer::Software(engine::RenderSystem::DEFAULT_SIZE);
        if (!renderer) return 1;
        engine::SdlRenderer& software = *renderer;
        render.SetRenderer(std::move(renderer));
        engine.RegisterScene(1, "gameplay", [&levels](engine::Scene& scene) {
            scenes::BuildGameplaySceneFor(scene, &levels);
        });
        engine.LoadScene(1);
        for (int frame = 0; frame < FRAMES; ++frame) engine.Step(FRAME);
        const Place place = PlaceInLists(args.Level, args.Container);
        if (auto* display = GameplayUIManager::Instance(); display && place.List) {
            display->UpdateStageText(place.Index);
            engine.Step(FRAME);
        }
        if (!SpawnedEveryTray(stage.Value())) {
            std::fprintf(stderr, "%s: the board did not set out the level's trays\n",
                         args.Level.c_str());
        } else if (engine::SavePng(software.ReadPixels(), args.Out)) {
            const std::string title =
                place.List ? fmt::format(" level {} of {},", place.Index + 1, place.List) : "";
            std::printf("%s:%s wrote %s\n", args.Level.c_str(), title.c_str(), args.Out.c_str());
            code = 0;
        }
        render.SetRenderer(std::make_unique<engine::NullRenderer>());
    }
    SDL_Quit();
    return code;
}

}  // namespace

void AddRenderCommand(CLI::App& app, int& exitCode) {
    auto* cmd = app.add_subcommand("render", "draw a level's starting board to a PNG");
    auto args = std::make_shared<RenderArgs>();
    cmd->add_option("file", args->Level, "level file")->required()->check(CLI::ExistingFile);
    cmd->add_option("out", args->Out, "PNG to write")->required();
    cmd->add_option("--container", args->Container, "level list the board is titled from");
    cmd->callback([args, &exitCode] { exitCode = Render(*args); });
}
