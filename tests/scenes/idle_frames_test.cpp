// The gameplay scene left alone on a level: frames that show nothing new are not drawn, and the
// idle animations still show, each frame of them, at their own pace.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "game/board/DragItemController.h"
#include "game/board/StageCatalog.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/RecordingRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/Random.h"
#include "scenes/GameplayScene.h"

using namespace engine;

namespace {

constexpr float kFrame = 1.f / 60;

// Six triple trays of six kinds, three full rows each.
StageDataSO SixTrays() {
    StageDataSO stage;
    stage.SetName("idle");
    for (int k = 0; k < 6; ++k) stage.Config.ItemSet.push_back(k);
    for (int t = 0; t < 6; ++t) {
        TrayData tray;
        tray.WorldPosition = {(t % 3 - 1) * 1.75f, 1.9f - (t / 3) * 1.9f, 0};
        for (int r = 0; r < 3; ++r) {
            RowSkewerData row;
            for (int s = 0; s < 3; ++s) row.SkewerDatas.push_back({(t + r * 2 + s * 4) % 6, false});
            tray.RowSkewerDatas.push_back(row);
        }
        stage.Config.TrayData.push_back(tray);
    }
    return stage;
}

TEST(IdleFramesTest, UnchangedFramesAreSkippedWhileIdleAnimationsKeepTheirPace) {
    SetStore(nullptr);
    Rng().Seed(7);
    Engine engine;
    engine.GetOrAddSystem<Input>();
    engine.GetOrAddSystem<Physics2D>();
    RenderSystem& render = engine.GetOrAddSystem<RenderSystem>();
    auto owned = std::make_unique<RecordingRenderer>(RenderSystem::DEFAULT_SIZE);
    owned->SetKeepsPixels(true);
    RecordingRenderer& recorder = *owned;
    render.SetRenderer(std::move(owned));
    StageCatalog levels = StageCatalog::FromStages({SixTrays()}, {SixTrays()});
    engine.RegisterScene(2, "gameplay",
                         [&](Scene& scene) { scenes::BuildGameplaySceneFor(scene, &levels); });
    engine.LoadScene(2);
    engine.Step(kFrame);
    // The idle hint's endless shake would be a moving picture of its own.
    DragItemController::Instance()->SetHintTimeActive(1000);
    for (int i = 1; i < 180; ++i) engine.Step(kFrame);  // the level's entrance settles

    int drawn = 0, runs = 0, run = 0, longestRun = 0;
    for (int i = 0; i < 600; ++i) {
        recorder.Forget();
        engine.Step(kFrame);
        if (render.FrameDrawn()) {
            ++drawn;
            EXPECT_FALSE(recorder.Calls().empty()) << "frame " << i;
            runs += run == 0;
            longestRun = std::max(longestRun, ++run);
        } else {
            EXPECT_TRUE(recorder.Calls().empty()) << "frame " << i;
            run = 0;
        }
    }
    // Most of ten idle seconds show nothing new; the smoke puffs every one to five seconds, and
    // each puff is drawn frame after frame for as long as it moves.
    EXPECT_LT(drawn, 300);
    EXPECT_GE(runs, 2);
    EXPECT_GE(longestRun, 20);
}

}  // namespace
