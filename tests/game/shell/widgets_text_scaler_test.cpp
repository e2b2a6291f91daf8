/*
 * Tests small display and input helpers: a counting label, the rule that fits the canvas to the
 * screen, an animation listener, a clickable world object and a group that fades sprites. The
 * counter is followed frame by frame, since its path matters as much as its end value. The world
 * tests add a camera and objects with colliders, and turn world points into screen points for
 * pointer input.
 */
#include <gtest/gtest.h>

#include <climits>

#include "game/shell/widgets/AnimateText.h"
#include "game/shell/widgets/AnimationListener.h"
#include "game/shell/widgets/SpriteGroup.h"
#include "game/shell/widgets/UIScaler.h"
#include "game/shell/widgets/WorldSpaceButton.h"
#include "platform/log/Log.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui_fixture.h"

using namespace engine;

namespace {

class AnimateTextTest : public UiTest {
  protected:
    AnimateTextTest() {
        GameObject* o = &MakeRect("coins", nullptr, {0.5f, 0.5f}, {}, {300, 80})->GetGameObject();
        // Added before the counter, which shows its value through the text on the same object.
        label = o->AddComponent<Text>();
        counter = o->AddComponent<AnimateText>();
    }
    AnimateText* counter;
    Text* label;
};

TEST_F(AnimateTextTest, ZeroShowsAsZeroAndBigValuesAreCompact) {
    // False sets the value at once; true counts up or down to it over time.
    counter->SetText(0, false);
    EXPECT_EQ(label->GetText(), "0");
    counter->SetText(12345, false);
    EXPECT_EQ(label->GetText(), "12.3K");
}

TEST_F(AnimateTextTest, CountReachesTheValueInOneSecondWithoutOvershooting) {
    struct Case {
        int from, to;
    };
    // Covers up, down, a start below zero, and the largest int, which a float cannot hold exactly:
    // it rounds up past the int range.
    for (const Case c : {Case{0, 100}, Case{100, 0}, Case{0, INT_MAX}, Case{-50, 7}}) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        counter->SetText(c.from, false);
        counter->SetText(c.to, true);
        int previous = c.from;
        // Sixty frames make one second, after which the value must be exact.
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            const int v = counter->CurrentValue();
            // Each frame may only move toward the target. For INT_MAX the upper bound cannot fail,
            // so it is the comparison with the previous value that catches a wrap to negative.
            if (c.to > c.from) {
                EXPECT_GE(v, previous);
                EXPECT_LE(v, c.to);
            } else {
                EXPECT_LE(v, previous);
                EXPECT_GE(v, c.to);
            }
            previous = v;
        }
        EXPECT_EQ(counter->CurrentValue(), c.to);
    }
}

TEST_F(AnimateTextTest, DisablingStopsTheCountWhereItIs) {
    counter->SetText(0, false);
    counter->SetText(1000, true);
    Seconds(0.5f);
    counter->GetGameObject().SetActive(false);
    const int stopped = counter->CurrentValue();
    EXPECT_GT(stopped, 0);
    EXPECT_LT(stopped, 1000);
    counter->GetGameObject().SetActive(true);
    // Showing the label again does not resume the count, even after longer than a full count
    // takes.
    Seconds(1);
    EXPECT_EQ(counter->CurrentValue(), stopped);
    // An inactive label is set at once.
    counter->GetGameObject().SetActive(false);
    counter->SetText(42, true);
    EXPECT_EQ(label->GetText(), "42");
}

TEST(UIScalerRule, TallScreensMatchWidthOthersMatchHeight) {
    struct Case {
        PixelSize screen;
        float match;
    };
    // The ratio is height over width: above 1.7 gives 0, match width, and 1.7 or less gives 1,
    // match height. So 1920 / 1080 = 1.78 gives 0, while 1700 / 1000 is on the edge and gives 1.
    const Case cases[] = {
        {{1080, 1920}, 0},                     // 1.78
        {{1080, 1800}, 1},                     // 1.67
        {{1000, 1700}, 1},                     // exactly 1.7
        {{1080, 2400}, 0}, {{1536, 2048}, 1},  // tablet
    };
    for (const Case& c : cases)
        EXPECT_EQ(UIScaler::MatchFor(c.screen), c.match)
            << c.screen.width << "x" << c.screen.height;
}

class ScalerTest : public UiTest {};

TEST_F(ScalerTest, SetsTheCanvasScalerWhenCreated) {
    // Set before the scaler exists, because no step follows and the match must be right from
    // creation: 1800 / 1080 = 1.67 gives 1.
    static_cast<NullRenderer&>(RenderSystem::Current().GetRenderer()).SetOutputSize({1080, 1800});
    GameObject* o = engine.CreateObject("Popups");
    auto* scaler = o->AddComponent<CanvasScaler>();
    o->AddComponent<UIScaler>();
    EXPECT_EQ(scaler->MatchWidthOrHeight(), 1);
}

TEST_F(ScalerTest, AnimationListenerLogsAndRaises) {
    auto* listener = engine.CreateObject("chest")->AddComponent<AnimationListener>();
    int raised = 0;
    listener->OnAnimationComplete().AddListener([&] { ++raised; });
    LogCapture log;
    // Called directly, in place of an animation reaching its end.
    listener->AnimationComplete();
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(log.Contains("Animation completed."));
}

class WorldTest : public UiTest {
  protected:
    WorldTest() {
        camera = engine.CreateObject("Main Camera")->AddComponent<Camera>();
        camera->SetOrthographicSize(9.6f);
        // Set back along z, so that objects placed at z 0 lie in front of the camera.
        camera->GetTransform().SetPosition({0, 0, -10});
    }
    // Each object gets a one-unit square collider, which pointer hits and the group's switching
    // both need.
    GameObject* Thing(const std::string& name, Vec3 at) {
        GameObject* o = engine.CreateObject(name);
        o->GetTransform().SetPosition(at);
        o->AddComponent<BoxCollider2D>()->SetSize({1, 1});
        return o;
    }
    Camera* camera;
};

TEST_F(WorldTest, WorldSpaceButtonClicksOnPressOverItsCollider) {
    auto* button = Thing("stall", {2, 0})->AddComponent<WorldSpaceButton>();
    int clicks = 0;
    button->OnClick().AddListener([&] { ++clicks; });
    // Worked out through the camera, so the test does not depend on the screen size.
    const Vec3 over = camera->WorldToScreenPoint({2, 0, 0});
    Input::InjectPointerDown(over.XY());
    Step();
    // Counted before any release: this button clicks on the press itself.
    EXPECT_EQ(clicks, 1);
    // Let go first, so that the next down is a new press and a missing click is due to its place
    // alone.
    Input::InjectPointerUp(over.XY());
    Step();
    // The collider spans x 1.5 to 2.5, so -2 is well clear of it.
    const Vec3 away = camera->WorldToScreenPoint({-2, 0, 0});
    Input::InjectPointerDown(away.XY());
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(WorldTest, SpriteGroupFadesSpritesOnItsLayersAndSwitchesColliders) {
    GameObject* root = Thing("group", {0, 0});
    auto* group = root->AddComponent<SpriteGroup>();
    auto sprite = [&](const std::string& name, int layer) {
        GameObject* o = Thing(name, {0, 0});
        o->GetTransform().SetParent(&root->GetTransform());
        o->SetLayer(layer);
        auto* s = o->AddComponent<SpriteRenderer>();
        // A colour other than white shows that fading changes alpha and leaves red, green and blue
        // alone.
        s->SetColor(Color::Hex(0x43B047));
        return s;
    };
    SpriteRenderer* tray = sprite("tray", 2);
    SpriteRenderer* skewer = sprite("skewer", 3);
    // Only layer 2 is in the mask, so the tray fades to 0.25 and the skewer on layer 3 stays at 1.
    group->SetLayerMask(Layers::Mask(2));
    group->SetInteractable(false);
    group->SetAlpha(0.25f);
    EXPECT_EQ(tray->GetColor(), Color::Hex(0x43B047, 0.25f));
    EXPECT_EQ(skewer->GetColor().a, 1);
    EXPECT_FALSE(tray->GetGameObject().GetComponent<Collider2D>()->Enabled());
    // The group's own collider is switched too, not just those of its children.
    EXPECT_FALSE(root->GetComponent<Collider2D>()->Enabled());
    // The layer compared is the one given by SetLayer; no sorting layer is set on these sprites.
    EXPECT_TRUE(SpriteGroup::IsSortingLayerInLayerMask(*skewer, Layers::Mask(3)));
    EXPECT_FALSE(SpriteGroup::IsSortingLayerInLayerMask(*skewer, Layers::Mask(2)));

    group->SetInteractable(true);
    group->SetAlpha(1);
    EXPECT_TRUE(skewer->GetGameObject().GetComponent<Collider2D>()->Enabled());
}

}  // namespace
