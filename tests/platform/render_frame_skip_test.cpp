#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RecordingRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/AllocationCounter.h"

using namespace engine;

namespace {

// A window-like target: it keeps its pixels, so a frame equal to the last one never arrives.
class FrameSkipTest : public ::testing::Test {
  public:
    FrameSkipTest() {
        auto owned = std::make_unique<RecordingRenderer>(PixelSize{540, 960});
        owned->SetKeepsPixels(true);
        recorder = owned.get();
        RenderSystem::Current().SetRenderer(std::move(owned));
        camera = engine.CreateObject("camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(4.8f);
        sprite = engine.CreateObject("disc")->AddComponent<SpriteRenderer>();
        sprite->SetSprite("test/disc");
        second = engine.CreateObject("disc2")->AddComponent<SpriteRenderer>();
        second->SetSprite("test/disc");
        second->GetTransform().SetPosition({1, 0, 0});
    }
    // Whether the frame reached the renderer.
    bool Frame() {
        recorder->Forget();
        engine.Step(1 / 60.f);
        const bool drawn = RenderSystem::Current().FrameDrawn();
        EXPECT_EQ(drawn, !recorder->Calls().empty());
        return drawn;
    }

    Engine engine;
    RecordingRenderer* recorder;
    Camera* camera;
    SpriteRenderer* sprite;
    SpriteRenderer* second;
};

TEST_F(FrameSkipTest, AnUnchangedFrameIsNotDrawnAndAllocatesNothing) {
    EXPECT_TRUE(Frame());
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_EQ(AllocationsDuring([&] { EXPECT_FALSE(Frame()); }), 0u);
}

TEST_F(FrameSkipTest, EveryKindOfChangeDrawsTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(FrameSkipTest&)> change;
    };
    const Case cases[] = {
        {"moved",
         [](FrameSkipTest& t) {
             t.sprite->GetTransform().SetPosition({0.5f, 0, 0});
         }},
        {"tinted",
         [](FrameSkipTest& t) {
             t.sprite->SetColor({1, 0.5f, 0.5f, 1});
         }},
        {"reordered", [](FrameSkipTest& t) { t.sprite->SetSortingOrder(5); }},
        {"background",
         [](FrameSkipTest& t) {
             t.camera->SetBackgroundColor({0, 0, 1, 1});
         }},
        {"window resized",
         [](FrameSkipTest& t) {
             t.recorder->SetOutputSize({600, 960});
         }},
        {"pixels lost", [](FrameSkipTest&) { RenderSystem::Current().Redraw(); }},
        {"captured", [](FrameSkipTest& t) { RenderSystem::Current().RenderCamera(*t.camera); }},
        {"hidden", [](FrameSkipTest& t) { t.sprite->SetEnabled(false); }},
    };
    for (const Case& c : cases) {
        Frame();
        Frame();
        ASSERT_FALSE(Frame()) << c.name << ": the scene was not steady";
        c.change(*this);
        EXPECT_TRUE(Frame()) << c.name;
        // A sprite held still for a frame swaps to its baked raster once, then nothing is new.
        Frame();
        EXPECT_FALSE(Frame()) << c.name << ": drawn again with nothing new";
    }
}

}  // namespace
