#include "app/App.h"

#include "platform/Engine.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/time/Random.h"

namespace app {
namespace {

constexpr float kFixedStep = 1.0f / 60.0f;

void RegisterScenes(engine::Engine& engine) {
    engine.RegisterScene(100, "empty", [](engine::Scene&) {});
}

int RunHeadless(engine::Engine& engine, const Options& options) {
    for (int frame = 0; options.frames == 0 || frame < options.frames; ++frame) {
        engine.Step(kFixedStep);
        if (engine.QuitRequested()) break;
    }
    return 0;
}

}  // namespace

int Run(const Options& options) {
    if (!options.assetDir.empty()) engine::SetAssetRoot(options.assetDir);
    if (options.seed) engine::Rng().Seed(*options.seed);
    engine::Engine engine;
    RegisterScenes(engine);
    const std::string sceneName = options.scene.empty() ? "empty" : options.scene;
    const int index = engine.SceneIndexByName(sceneName);
    if (index < 0) {
        engine::LogError("no scene named {}", sceneName);
        return 2;
    }
    engine.LoadScene(index);
    return RunHeadless(engine, options);
}

}  // namespace app
