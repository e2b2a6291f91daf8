/*
 * Tests a button that shrinks while held and an icon that pulses, reading the x scale of each
 * after a known number of frames. The button is driven by injected pointer input, the pulse by
 * direct calls. Both must return to their resting scale when hidden partway.
 */
#include <gtest/gtest.h>

#include "game/shell/widgets/AnimateButton.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/ui_fixture.h"

using namespace engine;

namespace {

class GameButtonTest : public UiTest {
  protected:
    GameButtonTest() {
        // Centred on the point that Press, Release and the taps use; move them together.
        Image* face = Box("button", {540, 960}, {300, 120});
        button = face->GetGameObject().AddComponent<GameButton>();
    }
    float Scale() const { return button->GetTransform().LocalScale().x; }
    void Press() {
        Input::InjectPointerDown(Screen({540, 960}));
        // Injected input is seen by the button only when a frame runs.
        Step();
    }
    void Release() {
        Input::InjectPointerUp(Screen({540, 960}));
        Step();
    }
    GameButton* button;
};

TEST_F(GameButtonTest, PressShrinksAndReleaseSpringsBack) {
    Press();
    Seconds(0.3f);
    EXPECT_NEAR(Scale(), GameButton::PRESS_SCALE, 1e-4f);
    // No colour change: the press feel is the scale alone.
    EXPECT_EQ(button->TargetGraphic()->Tint(), Color::White());
    Release();
    Seconds(0.1f);
    // Only a lower bound is checked here, as the scale may be above 1 at this moment.
    EXPECT_GT(Scale(), 0.95f);  // out-back overshoots on its way
    Seconds(0.2f);
    EXPECT_NEAR(Scale(), 1, 1e-4f);
}

TEST_F(GameButtonTest, ButtonHiddenWhileHeldComesBackFullSize) {
    Press();
    Seconds(0.3f);
    button->GetGameObject().SetActive(false);
    // The button is hidden and does not get this release, so hiding must itself end the press and
    // restore the scale.
    Release();
    button->GetGameObject().SetActive(true);
    Seconds(0.3f);
    EXPECT_EQ(Scale(), 1);
    EXPECT_FALSE(button->IsPressed());
}

TEST_F(GameButtonTest, NonInteractiveButtonNeitherShrinksNorClicks) {
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    Press();
    Seconds(0.3f);
    EXPECT_EQ(Scale(), 1);
    Release();
    Seconds(0.3f);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(Scale(), 1);
}

TEST_F(GameButtonTest, OnceOnlyListenerRunsOncePerShowing) {
    int once = 0, every = 0;
    button->AddListenerOnceTime([&] { ++once; });
    button->AddListener([&] { ++every; });
    Tap({540, 960});
    Tap({540, 960});
    EXPECT_EQ(once, 1);
    // Both listeners ran on the first tap; the second tap found the button switched off.
    EXPECT_EQ(every, 1);  // the button itself is off after the once-only press
    EXPECT_FALSE(button->Interactable());

    // Hidden and shown again, as a cached popup is: it works once more.
    button->GetGameObject().SetActive(false);
    Step();
    button->GetGameObject().SetActive(true);
    Step();
    Tap({540, 960});
    Tap({540, 960});
    // Four taps over two showings give two runs, one for each showing.
    EXPECT_EQ(once, 2);
}

TEST_F(GameButtonTest, RemovedListenerNoLongerRuns) {
    int a = 0, b = 0;
    const ListenerId first = button->AddListener([&] { ++a; });
    button->AddForceListener([&] { ++b; });
    // The id returned when adding picks out this one listener; the other must still run.
    button->RemoveListener(first);
    Tap({540, 960});
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

class AnimateButtonTest : public UiTest {
  protected:
    AnimateButtonTest() {
        Image* icon = Box("icon", {540, 960}, {100, 100});
        // A resting scale other than 1 shows that pulses are measured from the object's own size
        // and return to it: 1.3 on the dip, 1.7 on the swell.
        icon->GetTransform().SetLocalScale({1.5f, 1.5f, 1.5f});
        pulse = icon->GetGameObject().AddComponent<AnimateButton>();
        pulse->SetSpamDuration(0.5f);
    }
    float Scale() const { return pulse->GetTransform().LocalScale().x; }
    AnimateButton* pulse;
};

TEST_F(AnimateButtonTest, SecondPulseWithinTheGuardIsRefused) {
    pulse->ScaleIn();
    Step(3);  // 0.05 s: the dip's low point
    EXPECT_NEAR(Scale(), 1.3f, 1e-3f);
    Seconds(0.2f);
    EXPECT_NEAR(Scale(), 1.5f, 1e-3f);
    pulse->ScaleIn();
    Step(3);
    EXPECT_NEAR(Scale(), 1.5f, 1e-3f);  // refused: still inside the 0.5 s guard
    EXPECT_FALSE(pulse->PulseAllowed());
    // Now 0.6 s after the first pulse. The refused call at 0.25 s did not restart the 0.5 s guard,
    // or this would still be inside it.
    Seconds(0.3f);
    pulse->ScaleOut();
    Step(3);
    EXPECT_NEAR(Scale(), 1.7f, 1e-3f);
}

TEST_F(AnimateButtonTest, PulsesRunOnRealTimeAndDisableResets) {
    engine.GetTime().SetTimeScale(0);
    pulse->ScaleOut();
    Step(3);
    EXPECT_NEAR(Scale(), 1.7f, 1e-3f);
    pulse->GetGameObject().SetActive(false);
    // Checked without a step: disabling puts the scale back at once.
    EXPECT_EQ(Scale(), 1.5f);
    pulse->GetGameObject().SetActive(true);
    // Only 0.05 s have passed since ScaleOut, so disabling must have cleared the guard as well.
    EXPECT_TRUE(pulse->PulseAllowed());
    // A press holds a smaller dip, 1.5 down to 1.4, until it is let go.
    pulse->OnPress(true);
    Step(3);
    EXPECT_NEAR(Scale(), 1.4f, 1e-3f);
    pulse->OnPress(false);
    Seconds(0.15f);
    EXPECT_NEAR(Scale(), 1.5f, 1e-3f);
}

}  // namespace
