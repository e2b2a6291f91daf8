/*
 * Checks what the render system sends to the renderer for a scene: which sprites, in which order,
 * where and how large, and from which textures. The fixture swaps in a recording renderer and a
 * camera at 100 pixels per unit, so expected pixels can be worked out by hand. A test builds
 * sprites, steps a frame and reads the recorded calls, which are forgotten before each frame.
 * Several tests step twice or more, because a sprite is first drawn with its turn and tint left to
 * the renderer and gets its baked raster once it has been still.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RecordingRenderer.h"
#include "platform/render/RenderSystem.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/SpriteRenderer.h"

using namespace engine;

namespace {

using Kind = RecordingRenderer::Call::Kind;

// Camera of 100 pixels per unit on the 540 × 960 default output, looking at the origin.
class RenderTest : public ::testing::Test {
  protected:
    // The sorting layer table is shared by the whole program, so it is filled anew for each test.
    // The list's order is the drawing order, with "Default" before the first name.
    RenderTest() {
        SortingLayers::Name({"Board", "Skewer", "Drag", "Effect", "UI"});
        auto owned = std::make_unique<RecordingRenderer>(PixelSize{540, 960});
        recorder = owned.get();
        RenderSystem::Current().SetRenderer(std::move(owned));
        camera = engine.CreateObject("camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(4.8f);
        camera->SetBackgroundColor(Color::Hex(0xFFE8C7));
    }

    // Where a sprite sits across the screen names it in the recorded quads: x = id / 10 units.
    SpriteRenderer* Add(int id, const char* layer, int order, Transform* parent = nullptr,
                        const char* sprite = "test/disc") {
        GameObject* o = engine.CreateObject("s" + std::to_string(id), parent);
        // The position is set in world space after the parent is given, so a child's x still
        // follows from its own id, not from its parent's place.
        o->GetTransform().SetPosition({id / 10.f, 0, 0});
        auto* s = o->AddComponent<SpriteRenderer>();
        s->SetSprite(sprite);
        s->SetSortingLayerName(layer);
        s->SetSortingOrder(order);
        return s;
    }
    // Undoes the placing above: id / 10 units at 100 pixels per unit is 10 pixels per id from the
    // centre at 270, so a quad at 340 is id 7. Rounding takes up float error. This holds only for
    // the fixture's own camera and output size.
    std::vector<int> DrawnIds() {
        std::vector<int> ids;
        for (const Quad& q : recorder->Quads())
            ids.push_back(static_cast<int>(std::lround((q.center.x - 270) / 10)));
        return ids;
    }
    // Old calls go first, so that the recorder holds this one frame.
    void Frame() {
        recorder->Forget();
        engine.Step(1 / 60.f);
    }

    Engine engine;
    RecordingRenderer* recorder;
    Camera* camera;
};

TEST_F(RenderTest, SpritesDrawByLayerThenOrderThenHierarchy) {
    Add(1, "UI", -100);
    Add(2, "Default", 5);
    SpriteRenderer* parent = Add(3, "Board", 0);
    Add(4, "Board", 0, &parent->GetTransform());  // same layer and order: after its parent
    Add(5, "Board", -1, &parent->GetTransform());
    Add(6, "Default", 5);  // ties with 2: later in the hierarchy, so later
    Add(7, "Effect", 0);
    Add(8, "Board", 0);
    Frame();
    // The layer counts before the order, so 1 comes last in "UI" despite its -100. Within "Board",
    // 5 leads by its order of -1, and the tie of 3, 4 and 8 follows the hierarchy.
    EXPECT_EQ(DrawnIds(), (std::vector<int>{2, 6, 5, 3, 4, 8, 7, 1}));

    // Reordering the hierarchy reorders ties; orders and layers can change at any time.
    parent->GetTransform().SetAsLastSibling();
    Frame();
    EXPECT_EQ(DrawnIds(), (std::vector<int>{2, 6, 5, 8, 3, 4, 7, 1}));
}

TEST_F(RenderTest, HiddenSpritesDrawNothing) {
    Add(1, "Default", 0);
    Add(2, "Default", 0)->SetEnabled(false);
    Add(3, "Default", 0)->GetGameObject().SetActive(false);
    SpriteRenderer* parent = Add(4, "Default", 0);
    Add(5, "Default", 0, &parent->GetTransform());
    // Sprite 5 is itself enabled and active, yet it must vanish because its parent is not active.
    parent->GetGameObject().SetActive(false);
    Add(6, "Default", 0)->SetColor({0.06f, 0, 0, 0});           // fully transparent
    // At 100 pixels per unit this is 2,000 pixels right of the centre, far past the edge of a
    // 540-pixel window.
    Add(7, "Default", 0)->GetTransform().SetPosition({20, 0});  // off screen
    Add(8, "Default", 0)->SetSprite(nullptr);
    // A name with no art behind it leaves the sprite undrawn without disturbing the others.
    Add(9, "Default", 0, nullptr, "test/no_such_sprite");
    Frame();
    EXPECT_EQ(DrawnIds(), (std::vector<int>{1}));
}

// An overlay that draws nothing and only notes its id, so the log shows the order of the calls. It
// refers to the caller's list, which must outlive it.
struct Overlay : OverlayDrawer {
    Overlay(int drawOrder, std::vector<int>& drawn, int name)
        : order(drawOrder), log(drawn), id(name) {}
    int OverlayOrder() const override { return order; }
    void DrawOverlay(Renderer&) override { log.push_back(id); }
    int order;
    std::vector<int>& log;
    int id;
};

TEST_F(RenderTest, TheFrameClearsThenDrawsSpritesThenOverlaysInTheirOrder) {
    Add(0, "UI", 0);
    std::vector<int> log;
    Overlay late(10, log, 1), early(-5, log, 2), tie(10, log, 3);
    RenderSystem& render = RenderSystem::Current();
    render.AddOverlay(late);
    render.AddOverlay(early);
    render.AddOverlay(tie);
    Frame();
    // The overlays issue no draw calls, so only the clear and the one sprite are counted.
    ASSERT_EQ(recorder->Calls().size(), 2u);
    EXPECT_EQ(recorder->Calls()[0].kind, Kind::Clear);
    EXPECT_EQ(recorder->Calls()[0].color, Color::Hex(0xFFE8C7));
    EXPECT_EQ(recorder->Calls()[1].kind, Kind::Quad);
    // The lowest order goes first; the two with order 10 keep the order in which they were added.
    EXPECT_EQ(log, (std::vector<int>{2, 1, 3}));

    render.RemoveOverlay(late);
    log.clear();
    Frame();
    EXPECT_EQ(log, (std::vector<int>{2, 3}));
    // The overlays are locals and were handed over by reference, so they are taken off before they
    // go out of scope.
    render.RemoveOverlay(early);
    render.RemoveOverlay(tie);
}

TEST_F(RenderTest, ASpriteIsPlacedSizedTurnedAndFlippedByItsTransform) {
    // The disc's art is 120 × 120: 1.2 units, 120 pixels at this camera.
    SpriteRenderer* s = Add(0, "Default", 0);
    Transform& t = s->GetTransform();
    t.SetPosition({1, 2, 0});
    t.SetLocalScale({2, 0.5f, 1});
    t.SetLocalRotation(30);
    Frame();
    ASSERT_EQ(recorder->Quads().size(), 1u);
    Quad q = recorder->Quads()[0];
    EXPECT_FLOAT_EQ(q.center.x, 270 + 100);
    // World y points up and screen y down, so 2 units up is 200 pixels less than the centre's 480.
    EXPECT_FLOAT_EQ(q.center.y, 480 - 200);
    EXPECT_FLOAT_EQ(q.size.x, 240);
    EXPECT_FLOAT_EQ(q.size.y, 60);
    EXPECT_FLOAT_EQ(q.rotation, -30) << "counter-clockwise in the world is clockwise negative";
    EXPECT_FALSE(q.flipX);

    // The sign of the scale becomes a flip and the size keeps its absolute value: 1.2 units × 2 ×
    // 100 is still 240.
    t.SetLocalScale({-2, 0.5f, 1});
    s->SetFlipY(true);
    Frame();
    q = recorder->Quads()[0];
    EXPECT_TRUE(q.flipX) << "a negative scale mirrors";
    EXPECT_TRUE(q.flipY);
    EXPECT_FLOAT_EQ(q.size.x, 240);

    // The camera moves to the sprite's x, which puts the sprite at the middle, 270. With 50 pixels
    // per unit its width is 1.2 × 2 × 50 = 120.
    camera->GetTransform().SetPosition({1, 0, -10});
    camera->SetOrthographicSize(9.6f);  // 50 pixels per unit
    Frame();
    q = recorder->Quads()[0];
    EXPECT_FLOAT_EQ(q.center.x, 270);
    EXPECT_FLOAT_EQ(q.center.y, 480 - 100);
    EXPECT_FLOAT_EQ(q.size.x, 120);
}

TEST_F(RenderTest, SvgIsRasterisedAtTheRealPixelSizeAndAgainWhenThatChanges) {
    SpriteRenderer* s = Add(0, "Default", 0);
    Frame();
    Frame();
    EXPECT_EQ(s->LastRasterSize(), (PixelSize{120, 120}));
    const TextureId first = recorder->Quads()[0].texture;
    EXPECT_EQ(recorder->TextureSize(first), (PixelSize{120, 120}));

    // The window moves to a display with twice the pixels.
    recorder->SetOutputSize({1080, 1920});
    // The same 9.6 units now cover 1,920 pixels, so there are 200 pixels per unit and the art's
    // 1.2 units need 240.
    Frame();
    Frame();
    EXPECT_EQ(s->LastRasterSize(), (PixelSize{240, 240}));
    EXPECT_EQ(recorder->TextureSize(recorder->Quads()[0].texture), (PixelSize{240, 240}));
    EXPECT_FLOAT_EQ(recorder->Quads()[0].size.x, 240);

    Frame();
    // Asking the cache for that size again must give the texture already in use, not a second one.
    EXPECT_EQ(RenderSystem::Current().Textures().Get(*s->GetSprite(), {240, 240}),
              recorder->Quads()[0].texture)
        << "a size is rasterised once";
}

TEST_F(RenderTest, ASpriteHeldStillHasItsTurnMirrorAndTintBakedIntoItsRaster) {
    // The card's art is 160 × 200, drawn at 100 pixels per unit.
    SpriteRenderer* s = Add(0, "Default", 0, nullptr, "test/card");
    s->GetTransform().SetPosition({1, 0, 0});
    s->GetTransform().SetLocalRotation(-90);
    s->SetFlipX(true);
    s->SetColor(Color::Hex(0x43B047, 0.5f));
    // The first frame leaves the turn, the flip and the tint to the renderer, so all three arrive
    // with the quad.
    Frame();
    Quad moving = recorder->Quads()[0];
    EXPECT_FLOAT_EQ(moving.rotation, 90);
    EXPECT_TRUE(moving.flipX);
    EXPECT_EQ(moving.tint, Color::Hex(0x43B047, 0.5f));

    Frame();
    // Now nothing has changed since the last frame, so the quad arrives plain and white, and the
    // raster itself carries the look. The centre must not move, or the sprite would jump at the
    // swap.
    const Quad still = recorder->Quads()[0];
    EXPECT_EQ(still.rotation, 0);
    EXPECT_FALSE(still.flipX);
    EXPECT_EQ(still.tint, Color::White());
    EXPECT_FLOAT_EQ(still.size.x, 200) << "turned a quarter: the raster is 200 × 160";
    EXPECT_FLOAT_EQ(still.size.y, 160);
    EXPECT_EQ(recorder->TextureSize(still.texture), (PixelSize{200, 160}));
    EXPECT_FLOAT_EQ(still.center.x, moving.center.x);
    EXPECT_FLOAT_EQ(still.center.y, moving.center.y);

    // Only the tint changes, yet the baked raster no longer fits, so the turn has to come back to
    // the quad as well.
    s->SetColor(Color::White());
    Frame();
    EXPECT_FLOAT_EQ(recorder->Quads()[0].rotation, 90) << "a change goes back to the renderer";
}

TEST_F(RenderTest, AGrowingSpriteReusesAFewRastersAndUnusedOnesAreFreed) {
    // Drawn at 360 to 540 pixels: each raster is past the budget for unused ones on its own.
    SpriteRenderer* s = Add(0, "Default", 0);
    // Only the difference from this count matters, so textures that already exist do not disturb
    // the checks.
    const size_t before = recorder->TextureCount();
    for (int frame = 0; frame <= 60; ++frame) {
        const float scale = 3 + 1.5f * frame / 60;
        s->GetTransform().SetLocalScale({scale, scale, 1});
        Frame();
        const PixelSize raster = s->LastRasterSize();
        EXPECT_GE(raster.width, static_cast<int>(recorder->Quads()[0].size.x)) << frame;
        // A raster may be up to 5% larger than drawn, plus a pixel for rounding, but not smaller,
        // which would blur it.
        EXPECT_LE(raster.width, recorder->Quads()[0].size.x * 1.05f + 1) << frame;
        EXPECT_EQ(raster.width, raster.height) << "an evenly scaled sprite keeps its shape";
    }
    const size_t made = recorder->TextureCount() - before;
    // Growing 1.5 times in steps of 5% takes about 9 rasters, since 1.05 to the power 9 is about
    // 1.55; the limit of 12 leaves some room.
    EXPECT_LE(made, 12u) << "61 sizes share rasters";
    // This is five seconds at 60 frames a second, with the sprite held at its last size of 540
    // pixels.
    for (int frame = 0; frame < 300; ++frame) Frame();
    EXPECT_EQ(recorder->TextureCount() - before, 1u) << "only the size in use is kept";
    EXPECT_EQ(recorder->TextureSize(recorder->Quads()[0].texture), (PixelSize{540, 540}));

    // Hidden long enough for its raster to be freed, then shown again: a fresh raster.
    s->SetEnabled(false);
    for (int frame = 0; frame < 300; ++frame) Frame();
    EXPECT_EQ(recorder->TextureCount() - before, 0u);
    s->SetEnabled(true);
    // The sprite is drawn again from the first frame; the second gives it time to settle on the
    // raster for its exact size.
    Frame();
    Frame();
    EXPECT_EQ(recorder->TextureSize(recorder->Quads()[0].texture), (PixelSize{540, 540}));
}

TEST_F(RenderTest, SmallUnusedRastersAreKeptWithinABudget) {
    // Puffs of 24 to 48 pixels that come back after a pause find their rasters still made.
    SpriteRenderer* s = Add(0, "Default", 0);
    const size_t before = recorder->TextureCount();
    auto puff = [&] {
        for (int frame = 0; frame <= 30; ++frame) {
            // The art is 120 pixels, so the scale from 0.2 to 0.4 gives 24 to 48. Both runs go
            // through the same sizes, so the second can reuse every raster of the first.
            const float scale = 0.2f + 0.2f * frame / 30;
            s->GetTransform().SetLocalScale({scale, scale, 1});
            Frame();
        }
    };
    puff();
    const size_t made = recorder->TextureCount() - before;
    // Hiding the sprite leaves all its rasters unused, so only the budget can keep them through
    // the ten seconds that follow.
    s->SetEnabled(false);
    for (int frame = 0; frame < 600; ++frame) Frame();
    EXPECT_EQ(recorder->TextureCount() - before, made) << "all of them fit the budget";
    s->SetEnabled(true);
    puff();
    EXPECT_EQ(recorder->TextureCount() - before, made) << "nothing rasterised again";

    // A large raster left unused is freed; the small ones stay.
    s->GetTransform().SetLocalScale({2.5f, 2.5f, 1});  // 300 × 300 pixels, 360 KB
    Frame();
    Frame();
    s->SetEnabled(false);
    for (int frame = 0; frame < 600; ++frame) Frame();
    EXPECT_EQ(recorder->TextureCount() - before, made) << "the large one is freed";
    size_t bytes = 0;
    // An id with no live texture reads as an empty size and adds nothing, so scanning the range
    // adds up what is still held, at 4 bytes a pixel.
    for (TextureId id = 1; id < 4096; ++id) {
        const PixelSize size = recorder->TextureSize(id);
        bytes += static_cast<size_t>(size.width) * size.height * 4;
    }
    EXPECT_LE(bytes, TextureCache::UNUSED_BYTES_KEPT);
}

TEST_F(RenderTest, ANewSceneFreesAtOnceTheLastScenesRastersItDoesNotDraw) {
    // The camera has to survive both scene loads, or there would be nothing to draw with and the
    // fixture's pointer would dangle.
    engine.DontDestroyOnLoad(camera->GetGameObject());
    auto sprite = [](Scene& scene, const char* name, float scale) {
        GameObject* o = scene.CreateObject(name);
        o->GetTransform().SetLocalScale({scale, scale, 1});
        o->AddComponent<SpriteRenderer>()->SetSprite("test/disc");
    };
    // A backdrop far past the budget for unused rasters, and a puff well within it.
    engine.RegisterScene(1, "street", [&](Scene& s) {
        // Four times 120 is 480, so this raster takes 480 × 480 × 4 = 921,600 bytes, while the
        // puff's 36 × 36 takes 5,184.
        sprite(s, "backdrop", 4);
        sprite(s, "puff", 0.3f);
    });
    engine.RegisterScene(2, "level", [&](Scene& s) { sprite(s, "board", 2); });
    engine.LoadScene(1);
    Frame();
    Frame();
    // Both sprites have the same layer and order, so they are drawn as they were created: the
    // backdrop first, then the puff.
    const TextureId backdrop = recorder->Quads()[0].texture;
    const TextureId puff = recorder->Quads()[1].texture;
    ASSERT_EQ(recorder->TextureSize(backdrop), (PixelSize{480, 480}));

    // A single frame follows the load, so the backdrop cannot have been freed merely for lying
    // unused a long time.
    engine.LoadScene(2);
    Frame();
    EXPECT_EQ(recorder->TextureSize(backdrop), (PixelSize{})) << "freed with its scene";
    EXPECT_EQ(recorder->TextureSize(puff), (PixelSize{36, 36})) << "small, kept a while";
    ASSERT_EQ(recorder->Quads().size(), 1u);
    EXPECT_GE(recorder->TextureSize(recorder->Quads()[0].texture).width, 240) << "the board";
}

TEST_F(RenderTest, TheWindowIsNotClearedUnderAnOpaqueSpriteThatHidesItAll) {
    recorder->SetTexturesOpaque(true);
    // The card's art is 160 × 200 pixels: this covers the 540 × 960 window with room to spare.
    SpriteRenderer* s = Add(0, "Default", 0, nullptr, "test/card");
    // The art becomes 560 × 1,000 pixels, past the window on every side.
    s->GetTransform().SetLocalScale({3.5f, 5, 1});
    Add(5, "Board", 0);
    auto kinds = [&] {
        std::vector<Kind> out;
        for (const auto& call : recorder->Calls()) out.push_back(call.kind);
        return out;
    };
    Frame();
    // There is no clear: the first quad covers every pixel, and the small disc goes on top.
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Quad, Kind::Quad}));

    struct Case {
        const char* what;
        Vec3 scale;
        float rotation;
        float alpha;
        bool opaqueArt;
    };
    // Each case breaks one of the conditions and keeps the rest. The first is 3 × 160 = 480 pixels
    // wide and leaves 60 of the window's 540 uncovered.
    for (const Case& c :
         {Case{"too small", {3, 5, 1}, 0, 1, true}, Case{"turned", {3.5f, 5, 1}, 10, 1, true},
          Case{"faded", {3.5f, 5, 1}, 0, 0.5f, true},
          Case{"art with holes", {3.5f, 5, 1}, 0, 1, false}}) {
        recorder->SetTexturesOpaque(c.opaqueArt);
        s->GetTransform().SetLocalScale(c.scale);
        s->GetTransform().SetLocalRotation(c.rotation);
        s->SetColor(Color::White().WithAlpha(c.alpha));
        Frame();
        EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Clear, Kind::Quad, Kind::Quad})) << c.what;
        EXPECT_EQ(recorder->Calls()[0].color, Color::Hex(0xFFE8C7)) << c.what;
    }

    // A hidden sprite covers nothing, so the clear returns and only the small disc is drawn after
    // it.
    s->SetEnabled(false);
    Frame();
    EXPECT_EQ(kinds(), (std::vector<Kind>{Kind::Clear, Kind::Quad}));
}

TEST_F(RenderTest, ACameraWithATargetDrawsIntoItAndCanBeReadBack) {
    Add(0, "Default", 0);
    auto* capture = engine.CreateObject("capture")->AddComponent<Camera>();
    const TextureId target = recorder->CreateRenderTarget({200, 300});
    capture->SetTargetTexture(target);
    // The visible height is 2 × 1.5 = 3 units over 300 pixels, so the scale matches the window's
    // although the sizes differ.
    capture->SetOrthographicSize(1.5f);  // 100 pixels per unit on the 300-pixel target
    capture->SetBackgroundColor(Color::Hex(0x2A9D8F));
    EXPECT_EQ(Camera::Main(), camera) << "a camera with a target is never the main one";

    Frame();
    // Each camera gives a clear and one quad. The camera with the target comes first, although it
    // was created after the window's.
    ASSERT_EQ(recorder->Calls().size(), 4u);
    EXPECT_EQ(recorder->Calls()[0].target, target);
    EXPECT_EQ(recorder->Calls()[0].color, Color::Hex(0x2A9D8F));
    EXPECT_EQ(recorder->Calls()[1].target, target);
    // The disc is at the world's origin, so it lands in the middle of the 200-pixel target, not at
    // the window's 270.
    EXPECT_FLOAT_EQ(recorder->Calls()[1].quad.center.x, 100);
    EXPECT_EQ(recorder->Calls()[2].target, 0u);
    EXPECT_EQ(recorder->RenderTarget(), 0u) << "the window again after the frame";

    recorder->Forget();
    // This draws the one camera outside a frame step, so only its own clear and quad are recorded.
    RenderSystem::Current().RenderCamera(*capture);
    EXPECT_EQ(recorder->Calls().size(), 2u);
    // Pixels are read from the current target, so it has to be set first; after a frame that is
    // the window.
    recorder->SetRenderTarget(target);
    const PixelBuffer pixels = recorder->ReadPixels();
    EXPECT_EQ(pixels.width, 200);
    EXPECT_EQ(pixels.height, 300);
    EXPECT_EQ(pixels.rgba.size(), 200u * 300 * 4);
}

}  // namespace
