#include "app/App.h"

#include "app/FixedStep.h"
#include "app/Screenshot.h"
#include "app/SpritesScene.h"
#include "app/Window.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/Resources.h"
#include "platform/time/Random.h"
#include "scenes/WidgetsScene.h"

namespace app {
namespace {

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene(100, "empty", [](engine::Scene&) {});
    engine.RegisterScene(101, "sprites", BuildSpritesScene);
    engine.RegisterScene(102, "widgets", scenes::BuildWidgetsScene);
}

// Input comes first so everything later in the frame reads this frame's pointer.
void AddSystems(engine::Engine& engine) {
    engine.GetOrAddSystem<engine::Input>();
    engine.GetOrAddSystem<engine::Physics2D>();
    engine.GetOrAddSystem<engine::RenderSystem>();
}

// The null renderer the render system starts with stands in for the window.
int RunHeadless(engine::Engine& engine, int sceneIndex, const Options& options) {
    engine.LoadScene(sceneIndex);
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        engine.Step(FIXED_STEP);
        if (engine.QuitRequested()) break;
    }
    return 0;
}

}  // namespace

int Run(const Options& options) {
    if (!options.assetDir.empty()) engine::SetAssetRoot(options.assetDir);
    if (options.seed) engine::Rng().Seed(*options.seed);
    engine::Engine engine;
    AddSystems(engine);
    RegisterScenes(engine);
    const std::string sceneName = options.scene.empty() ? "empty" : options.scene;
    const int index = engine.SceneIndexByName(sceneName);
    if (index < 0) {
        engine::LogError("no scene named {}", sceneName);
        return 2;
    }
    if (!options.screenshot.empty()) return RunScreenshot(engine, index, options);
    if (options.headless) return RunHeadless(engine, index, options);
    return RunWindow(engine, index, options);
}

}  // namespace app
