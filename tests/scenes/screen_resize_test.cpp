// A window resized while it runs must look as a fresh start at its new size would.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Configs.h"
#include "game/progression/UserData.h"
#include "game/shell/ResourceTable.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/popup/UIManager.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/RecordingRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/Random.h"
#include "scenes/GameplayScene.h"
#include "scenes/HomeScene.h"
#include "services/EventSink.h"
#include "services/MemoryEventSink.h"

using namespace engine;

namespace {

constexpr PixelSize kPortrait{540, 960};
constexpr PixelSize kLandscape{1060, 596};
constexpr int kCustomerLevel = 12;

struct Screen {
    const char* name;
    Configs::SCENE_INDEX scene;
    const char* popup;  // shown once the scene has settled, or nothing
};

// What a frame draws, one line a call: the raster's size and where it lands on screen, to the
// pixel. Texture ids are left out: they count the rasters made so far.
std::vector<std::string> Picture(const RecordingRenderer& renderer) {
    using Kind = RecordingRenderer::Call::Kind;
    std::vector<std::string> lines;
    for (const auto& call : renderer.Calls()) {
        if (call.kind == Kind::Clear) continue;
        const PixelSize raster = renderer.TextureSize(call.quad.texture);
        std::string line = fmt::format("{}x{}", raster.width, raster.height);
        if (call.kind == Kind::Quad) {
            for (const Vec2 corner : QuadCorners(call.quad))
                line += fmt::format(" ({},{})", std::lround(corner.x), std::lround(corner.y));
        } else {
            const Rect& b = call.bounds;
            line += fmt::format(" {} corners in ({},{})-({},{})", call.vertexCount,
                                std::lround(b.x), std::lround(b.y), std::lround(b.x + b.width),
                                std::lround(b.y + b.height));
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// The screen on a fresh profile, started at `start` and, after two seconds, resized to `end`
// when that differs; the picture is a later frame, a fixed time after the start.
std::vector<std::string> RunScreen(const Screen& screen, PixelSize start, PixelSize end) {
    SetStore(nullptr);
    Rng().Seed(7);
    HalvaneSDK::SetAnalytics(std::make_unique<HalvaneSDK::MemoryEventSink>());
    HalvaneSDK::SetAttribution(std::make_unique<HalvaneSDK::MemoryEventSink>());
    RegisterResources();
    UserData::SetCurrentLevel(kCustomerLevel - 1);
    Engine engine;
    engine.GetOrAddSystem<Input>();
    engine.GetOrAddSystem<Physics2D>();
    auto recorder = std::make_unique<RecordingRenderer>(start);
    RecordingRenderer& renderer = *recorder;
    engine.GetOrAddSystem<RenderSystem>().SetRenderer(std::move(recorder));
    engine.RegisterScene(1, "home", scenes::BuildHomeScene);
    engine.RegisterScene(2, "gameplay", scenes::BuildGameplayScene);
    GameManager::SetCurrentScene(screen.scene);
    engine.LoadScene(static_cast<int>(screen.scene));
    const auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.f / 60);
    };
    frames(60);
    if (screen.popup) UIManager::Instance()->ShowPopup(screen.popup);
    frames(60);
    if (end != start) {
        renderer.SetOutputSize(end);
        RenderSystem::Current().Redraw();
    }
    frames(60);
    renderer.Forget();
    frames(1);
    std::vector<std::string> picture = Picture(renderer);
    SetStore(nullptr);
    return picture;
}

TEST(ScreenResize, EveryScreenResizedToLandscapeDrawsAsAFreshStartThere) {
    const Screen screens[] = {
        {"home", Configs::SCENE_INDEX::HOME, nullptr},
        {"daily tasks", Configs::SCENE_INDEX::HOME, "Popup/DailyTask"},
        {"gallery", Configs::SCENE_INDEX::HOME, "Popup/Gallery"},
        {"daily gifts", Configs::SCENE_INDEX::HOME, "Popup/Daily"},
        {"a customer level", Configs::SCENE_INDEX::GAMEPLAY, nullptr},
    };
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        const std::vector<std::string> fresh = RunScreen(screen, kLandscape, kLandscape);
        const std::vector<std::string> resized = RunScreen(screen, kPortrait, kLandscape);
        ASSERT_FALSE(fresh.empty());
        EXPECT_EQ(resized.size(), fresh.size());
        const auto [r, f] =
            std::mismatch(resized.begin(), resized.end(), fresh.begin(), fresh.end());
        if (r != resized.end() || f != fresh.end())
            ADD_FAILURE() << "draw " << (r - resized.begin()) << " differs: resized "
                          << (r != resized.end() ? *r : "nothing") << ", fresh "
                          << (f != fresh.end() ? *f : "nothing");
    }
}

}  // namespace
