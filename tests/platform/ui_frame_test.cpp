/*
 * Draws small UI trees frame by frame and compares the draw calls kept by the recorder. A check
 * clears the record, steps the engine once and reads back the textures drawn, in order. One test
 * shows that an unchanged tree costs no allocations once warmed up, the other that a changed tree
 * is drawn correctly on the very next frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Text.h"
#include "support/allocation_counter.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

class FrameTest : public UiTest {
  protected:
    Image* Art(const std::string& sprite, Vec2 center, Vec2 size, GameObject* parent = nullptr) {
        Image* image = Box(sprite, center, size, parent);
        image->SetSprite(sprite);
        return image;
    }
    // Textures of the triangle calls in the order they were made. A texture drawn twice is listed
    // twice, so both the number and the order of draws can be compared.
    std::vector<TextureId> Drawn() {
        std::vector<TextureId> out;
        for (const auto& call : recorder->Calls())
            if (call.kind == RecordingRenderer::Call::Kind::Triangles)
                out.push_back(call.quad.texture);
        return out;
    }
    // One frame, recording only its own draws.
    void Frame() {
        recorder->Forget();
        Step();
    }
};

TEST_F(FrameTest, SteadyFrameAllocatesNothing) {
    Image* panel = Art("ui/panel", {540, 960}, {600, 900});
    GameObject& p = panel->GetGameObject();
    p.AddComponent<CanvasGroup>()->SetAlpha(0.8f);
    p.AddComponent<RectMask2D>();
    auto* column = p.AddComponent<VerticalLayoutGroup>();
    column->SetSpacing(10);
    for (int i = 0; i < 4; ++i) Art("icons/coin", {0, 0}, {100, 100}, &p);
    Image* ring = Art("icons/star", {0, 0}, {120, 120}, &p);
    ring->SetType(Image::Type::Filled);
    ring->SetFillMethod(Image::FillMethod::Radial360);
    ring->SetFillAmount(0.6f);
    auto* label = MakeRect("label", &p, {0.5f, 0.5f}, {0, 0}, {500, 80})
                      ->GetGameObject()
                      .AddComponent<Text>();
    // A string this long needs heap memory, so a frame that copied it would show up in the count.
    label->SetText("A label long enough to leave the small-string buffer");
    label->SetOutline(Color::Hex(0x3B2A20), 3);
    GameObject* top = engine.CreateObject("Top", &canvasObject->GetTransform());
    top->AddComponent<Canvas>()->SetSortingOrder(1);
    Art("icons/heart", {100, 100}, {120, 112}, top);

    // The first frames fill the kept buffers and caches.
    auto frame = [&] {
        Frame();
        UIEventSystem::IsPointerOverUI();
    };
    for (int i = 0; i < 3; ++i) frame();
    // Drawn builds a vector, which allocates, so it stays outside the measured callable.
    const size_t draws = Drawn().size();
    // One panel, four coins, the ring, the label and the heart are eight graphics; with fewer
    // draws the steady frames would measure less than was set up.
    ASSERT_GE(draws, 8u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(AllocationsDuring(frame), 0u) << "frame " << i;
        EXPECT_EQ(Drawn().size(), draws);
    }
}

// The walks keep what they found from frame to frame; every kind of change to the tree must
// still show on the next frame.
TEST_F(FrameTest, TreeChangesShowOnTheNextFrame) {
    struct Case {
        const char* name;
        std::function<void(Image* panel, Image* coin, Image* heart, Image* star)> change;
        std::vector<const char*> expected;
    };
    // Unchanged, the draws are panel, coin, heart, star: a parent before its children, siblings in
    // order.
    const std::vector<Case> cases = {
        {"child added",
         [this](Image* panel, Image*, Image*, Image*) {
             // The new star is the panel's last child, so it comes after the heart but before the
             // 50-unit star, which is the panel's sibling.
             Art("icons/star", {0, 0}, {60, 60}, &panel->GetGameObject());
         },
         {"panel", "coin", "heart", "star60", "star"}},
        {"child destroyed",
         [this](Image*, Image* coin, Image*, Image*) { engine.Destroy(&coin->GetGameObject()); },
         {"panel", "heart", "star"}},
        {"graphic destroyed",
         [this](Image*, Image* coin, Image*, Image*) { engine.Destroy(coin); },
         {"panel", "heart", "star"}},
        {"graphic disabled",
         [](Image*, Image*, Image* heart, Image*) { heart->SetEnabled(false); },
         {"panel", "coin", "star"}},
        {"siblings reordered",
         [](Image*, Image*, Image* heart, Image*) { heart->GetTransform().SetAsFirstSibling(); },
         {"panel", "heart", "coin", "star"}},
        {"reparented",
         [](Image*, Image* coin, Image*, Image* star) {
             star->GetTransform().SetParent(&coin->GetTransform());
         },
         {"panel", "coin", "star", "heart"}},
        {"group added",
         [](Image* panel, Image*, Image*, Image*) {
             // Zero alpha on the panel hides its children too; the star lies outside the group and
             // is still drawn.
             panel->GetGameObject().AddComponent<CanvasGroup>()->SetAlpha(0);
         },
         {"star"}},
        {"object deactivated",
         [](Image*, Image* coin, Image*, Image*) { coin->GetGameObject().SetActive(false); },
         {"panel", "heart", "star"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Image* panel = Art("ui/panel", {540, 960}, {400, 400});
        Image* coin = Art("icons/coin", {-100, 0}, {100, 100}, &panel->GetGameObject());
        Image* heart = Art("icons/heart", {100, 0}, {120, 112}, &panel->GetGameObject());
        Image* star = Art("icons/star", {100, 100}, {50, 50});
        auto texture = [](const char* sprite, PixelSize size) {
            return RenderSystem::Current().Textures().Get(*Sprite::Find(sprite), size);
        };
        // Size is part of the lookup, which lets the 50 and 60 unit stars be told apart in the
        // expected order.
        const std::map<std::string, TextureId> ids = {{"panel", texture("ui/panel", {400, 400})},
                                                      {"coin", texture("icons/coin", {100, 100})},
                                                      {"heart", texture("icons/heart", {120, 112})},
                                                      {"star", texture("icons/star", {50, 50})},
                                                      {"star60", texture("icons/star", {60, 60})}};
        // This frame fills what the walks keep from the old tree; without it the change would meet
        // nothing stale.
        Frame();
        c.change(panel, coin, heart, star);
        Frame();
        std::vector<TextureId> expected;
        for (const char* name : c.expected) expected.push_back(ids.at(name));
        EXPECT_EQ(Drawn(), expected);
        // Both objects are read before the first is destroyed, as the star may by now sit below
        // the panel. Coin and heart go with the panel, so the next case starts without them.
        for (GameObject* o : {&panel->GetGameObject(), &star->GetGameObject()}) engine.Destroy(o);
        Frame();
    }
}

}  // namespace
