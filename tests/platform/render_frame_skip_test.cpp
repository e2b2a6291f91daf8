/*
 * Checks that a frame is drawn only when something changed and, on a renderer that can redraw in
 * part, only where it changed. The fixture renders a small scene into a recorder that keeps the
 * calls it receives; each test lets the scene settle, makes one change and looks at the next
 * frame's calls. Settling matters because a sprite held still swaps once to a baked raster, which
 * is itself a drawn frame. The second fixture builds on the first and reads the clip of each call
 * to tell a partial redraw from a whole one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RecordingRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "support/allocation_counter.h"

using namespace engine;

namespace {

// A window-like target: it keeps its pixels, so a frame equal to the last one never arrives.
class FrameSkipTest : public ::testing::Test {
  public:
    // The recorder must be told that it keeps its pixels, or skipping an equal frame would not be
    // allowed. Its plain pointer is taken before ownership moves to the render system.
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
        // Calls from earlier frames are dropped first, so whatever is recorded afterwards belongs
        // to this step.
        recorder->Forget();
        engine.Step(1 / 60.f);
        const bool drawn = RenderSystem::Current().FrameDrawn();
        // The render system's own answer must agree with what really arrived at the renderer.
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
    // These frames let the sprites reach their baked rasters and the buffers their final size, so
    // the counted frame has nothing left to prepare.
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
    // All cases share one scene and their changes add up, so each has to differ from the state the
    // earlier ones left behind.
    for (const Case& c : cases) {
        Frame();
        Frame();
        // Without a steady scene first, a frame drawn after the change would prove nothing about
        // the change.
        ASSERT_FALSE(Frame()) << c.name << ": the scene was not steady";
        c.change(*this);
        EXPECT_TRUE(Frame()) << c.name;
        // A sprite held still for a frame swaps to its baked raster once, then nothing is new.
        Frame();
        EXPECT_FALSE(Frame()) << c.name << ": drawn again with nothing new";
    }
}

}  // namespace

namespace {

// A target that keeps the frame it drew: a changed frame arrives as the draws that reach into
// what changed, under its clip; what cannot be drawn in part arrives whole.
class DamageFrameTest : public FrameSkipTest {
  public:
    // The base fixture is already built, so its sprites exist here. The second disc is moved well
    // away, to about pixel (470, 180), so that damage around the first cannot reach it.
    DamageFrameTest() {
        recorder->SetRedrawsInPart(true);
        second->GetTransform().SetPosition({2, 3, 0});
        for (int i = 0; i < 3; ++i) Frame();
    }
    static constexpr Rect kWhole{0, 0, 540, 960};
    // The clips the frame's draws arrived under, each once.
    std::vector<Rect> Clips() const {
        // The clips are kept in the order they first arrive; the linear search is enough for the
        // few a frame has.
        std::vector<Rect> clips;
        for (const auto& call : recorder->Calls())
            if (std::find(clips.begin(), clips.end(), call.clip) == clips.end())
                clips.push_back(call.clip);
        return clips;
    }
};

TEST_F(DamageFrameTest, AMovedSpriteRedrawsOnlyTheBoxesItLeftAndEntered) {
    sprite->GetTransform().SetPosition({0.2f, 0, 0});
    ASSERT_TRUE(Frame());
    const std::vector<Rect> clips = Clips();
    // The move is 20 pixels and the disc is 120 wide, so the old and new places overlap and merge
    // into one box.
    ASSERT_EQ(clips.size(), 1u);
    const Rect box = clips[0];
    // The joined box is roughly 140 × 120 = 16,800 pixels, under the limit of 540 × 960 / 20 =
    // 25,920.
    EXPECT_LT(box.width * box.height, kWhole.width * kWhole.height / 20);
    // The disc 3 units away is not drawn; the clear under the moved one is.
    for (const auto& call : recorder->Calls()) {
        if (call.kind == RecordingRenderer::Call::Kind::Quad) {
            EXPECT_TRUE(box.Contains(call.quad.center)) << call.quad.center.x;
        }
    }
    // The old pixels are still there, so the box has to be cleared before anything is blended into
    // it.
    EXPECT_EQ(recorder->Calls().front().kind, RecordingRenderer::Call::Kind::Clear);
    // Sub-pixel motion lands on the same pixels: nothing is drawn for it.
    Frame();
    // At 100 pixels per unit this is a shift of 0.001 pixel. The frame before it takes up the swap
    // to the baked raster, which would otherwise be drawn here.
    sprite->GetTransform().SetPosition({0.2f + 1e-5f, 0, 0});
    EXPECT_FALSE(Frame());
}

TEST_F(DamageFrameTest, WhatCannotBeDrawnInPartIsDrawnWhole) {
    struct Case {
        const char* name;
        std::function<void(DamageFrameTest&)> change;
    };
    const Case cases[] = {
        {"window resized",
         [](DamageFrameTest& t) {
             // The new height stays for the later cases, which is why the whole rectangle is
             // worked out again in each round.
             t.recorder->SetOutputSize({540, 900});
         }},
        {"pixels lost", [](DamageFrameTest&) { RenderSystem::Current().Redraw(); }},
        {"background",
         [](DamageFrameTest& t) {
             t.camera->SetBackgroundColor({0, 1, 0, 1});
         }},
        {"camera into a target",
         [](DamageFrameTest& t) {
             auto* capture = t.engine.CreateObject("capture")->AddComponent<Camera>();
             capture->SetTargetTexture(
                 RenderSystem::Current().GetRenderer().CreateRenderTarget({64, 64}));
         }},
    };
    for (const Case& c : cases) {
        Frame();
        ASSERT_FALSE(Frame()) << c.name << ": the scene was not steady";
        c.change(*this);
        // Moving the sprite alone would give a partial redraw, so a whole one can only come from
        // the change made just before.
        sprite->GetTransform().SetPosition(sprite->GetTransform().Position() + Vec3{0.3f, 0, 0});
        ASSERT_TRUE(Frame()) << c.name;
        const PixelSize out = recorder->OutputSize();
        const Rect whole{0, 0, static_cast<float>(out.width), static_cast<float>(out.height)};
        bool drewWhole = false;
        // One call under the full clip is enough, since a frame may also hold calls for another
        // camera's target.
        for (const auto& call : recorder->Calls()) drewWhole = drewWhole || call.clip == whole;
        EXPECT_TRUE(drewWhole) << c.name;
    }
}

}  // namespace
