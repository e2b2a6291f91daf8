#include <gtest/gtest.h>

#include <map>

#include "game/shell/widgets/GameButton.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "popup_fixture.h"

using namespace engine;

namespace {

Template PlainPopup(const std::string& name) {
    return [name](Transform* parent) {
        PopupChrome chrome = BuildPopupChrome(parent, name, name);
        chrome.root->AddComponent<Popup>()->SetMainUI(chrome.panel);
        return chrome.root;
    };
}

class PopupManagerTest : public PopupTest {
  protected:
    PopupManagerTest() {
        Resources::RegisterTemplate("Test/A", PlainPopup("A"));
        Resources::RegisterTemplate("Test/B", PlainPopup("B"));
        Resources::RegisterTemplate("Test/Setting", PlainPopup("Setting"));
    }
    size_t Overlays() const { return canvasObject->GetTransform().Children().size(); }
    static float PanelY(GameObject* popup) {
        return popup->GetTransform()
            .Children()
            .front()
            ->Owner()
            .GetComponent<RectTransform>()
            ->AnchoredPosition()
            .y;
    }
};

TEST_F(PopupManagerTest, StackHidesTheTopAndKeepsTheOneBelow) {
    GameObject* a = ui->ShowPopup("Test/A");
    GameObject* b = ui->ShowPopup("Test/B");
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->Name(), "A(Clone)");
    EXPECT_EQ(ui->GetCurrentPopup(), b);
    ui->HidePopup();
    EXPECT_EQ(ui->GetCurrentPopup(), a);
    EXPECT_TRUE(b->ActiveSelf());  // until its exit has played
    Seconds(0.5f);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_TRUE(ui->IsShowingPopup());
    ui->HidePopup();
    EXPECT_FALSE(ui->IsShowingPopup());
    ui->HidePopup();  // nothing open: nothing happens
    EXPECT_EQ(ui->GetCurrentPopup(), nullptr);
}

// A popup that hides itself (a heart bought in the heart shop) stops holding the game once its
// exit has played: the drag input and the countdowns read IsShowingPopup.
TEST_F(PopupManagerTest, APopupThatClosesItselfLeavesTheStackOnceItsExitHasPlayed) {
    GameObject* a = ui->ShowPopup("Test/A");
    GameObject* b = ui->ShowPopup("Test/B");
    Seconds(0.5f);
    b->GetComponent<Popup>()->Hide();
    EXPECT_EQ(ui->GetCurrentPopup(), b);
    Seconds(0.5f);
    EXPECT_EQ(ui->GetCurrentPopup(), a);
    a->GetComponent<Popup>()->Hide();
    Seconds(0.5f);
    EXPECT_FALSE(ui->IsShowingPopup());
    EXPECT_EQ(ui->GetCurrentPopup(), nullptr);
}

// B closed itself: the next close through the manager closes A, whether B's exit has played or
// is still playing.
TEST_F(PopupManagerTest, HidingAfterAPopupClosedItselfClosesTheOneBelow) {
    for (const float wait : {0.5f, 0.1f}) {
        SCOPED_TRACE(wait);
        GameObject* a = ui->ShowPopup("Test/A");
        GameObject* b = ui->ShowPopup("Test/B");
        Seconds(0.5f);
        b->GetComponent<Popup>()->Hide();
        Seconds(wait);
        ui->HidePopup();
        Seconds(0.5f);
        EXPECT_FALSE(a->ActiveSelf());
        EXPECT_FALSE(b->ActiveSelf());
        EXPECT_FALSE(ui->IsShowingPopup());
    }
}

// Shown again after another was opened, a popup comes to the top: drawn last, it takes the press.
TEST_F(PopupManagerTest, APopupShownAgainIsOnTopAndTakesThePress) {
    GameObject* a = ui->ShowPopup("Test/A");
    Seconds(0.5f);
    ui->HidePopup();
    Seconds(0.5f);
    GameObject* b = ui->ShowPopup("Test/B");
    Seconds(0.5f);
    ASSERT_EQ(ui->ShowPopup("Test/A"), a);
    Seconds(0.5f);
    // The two popups are alike: their close buttons sit on the same spot.
    std::map<GameObject*, int> presses;
    GameButton* closeA = nullptr;
    for (GameObject* popup : {a, b})
        for (GameButton* button : popup->GetComponentsInChildren<GameButton>()) {
            button->AddListener([&presses, popup] { ++presses[popup]; });
            if (popup == a) closeA = button;
        }
    ASSERT_NE(closeA, nullptr);
    Tap(closeA->GetGameObject().GetComponent<RectTransform>()->CanvasRect().Center());
    EXPECT_EQ(presses[a], 1);
    EXPECT_EQ(presses[b], 0);
}

// The banner is wanted only while a banner popup ("Setting(Clone)") is the one on top.
TEST_F(PopupManagerTest, BannerFollowsTheTopPopupByItsCloneName) {
    ui->ShowPopup("Test/Setting");
    EXPECT_TRUE(ui->BannerWanted());
    ui->ShowPopup("Test/A");
    EXPECT_FALSE(ui->BannerWanted());
    ui->HidePopup();
    EXPECT_TRUE(ui->BannerWanted());
    ui->HidePopup();
    EXPECT_FALSE(ui->BannerWanted());
}

TEST_F(PopupManagerTest, ShowingAgainReusesTheObjectAndReplaysTheEntrance) {
    GameObject* first = ui->ShowPopup("Test/A");
    Seconds(0.5f);
    const float resting = PanelY(first);
    ui->HidePopup();
    Seconds(0.5f);
    const size_t count = Overlays();
    GameObject* second = ui->ShowPopup("Test/A");
    EXPECT_EQ(second, first);
    EXPECT_EQ(Overlays(), count);
    EXPECT_NEAR(PanelY(second), resting + Popup::DEFAULT_OFFSET_Y, 1e-3f);
    EXPECT_EQ(second->GetComponent<CanvasGroup>()->Alpha(), 0);
    Seconds(0.5f);
    EXPECT_NEAR(PanelY(second), resting, 1e-3f);
    EXPECT_EQ(second->GetComponent<CanvasGroup>()->Alpha(), 1);
}

TEST_F(PopupManagerTest, EntranceAndExitRunInRealTime) {
    engine.GetTime().SetTimeScale(0);
    GameObject* a = ui->ShowPopup("Test/A");
    Seconds(0.5f);
    EXPECT_EQ(a->GetComponent<CanvasGroup>()->Alpha(), 1);
    ui->HidePopup();
    Seconds(0.5f);
    EXPECT_FALSE(a->ActiveSelf());
}

// Shown again while its exit plays: the exit gives way, the entrance runs, and it stays open.
TEST_F(PopupManagerTest, ShowingDuringTheExitEntersAgainAndStays) {
    GameObject* a = ui->ShowPopup("Test/A");
    Seconds(0.5f);
    ui->HidePopup();
    Seconds(0.1f);
    ui->ShowPopup("Test/A");
    Seconds(1);
    EXPECT_TRUE(a->ActiveSelf());
    EXPECT_EQ(a->GetComponent<CanvasGroup>()->Alpha(), 1);
    EXPECT_EQ(ui->GetCurrentPopup(), a);
}

TEST_F(PopupManagerTest, DestroyedPopupsAreSkipped) {
    GameObject* a = ui->ShowPopup("Test/A");
    GameObject* b = ui->ShowPopup("Test/B");
    engine.Destroy(b);
    EXPECT_EQ(ui->GetCurrentPopup(), a);
    ui->ShowPopup("Test/B");
    engine.Destroy(ui->GetCurrentPopup());
    ui->HidePopup();  // skips the destroyed B and hides A
    EXPECT_FALSE(ui->IsShowingPopup());
}

TEST_F(PopupManagerTest, PathWithoutTemplateLogsAndShowsNothing) {
    LogCapture log;
    EXPECT_EQ(ui->ShowPopup("Popup/Nowhere"), nullptr);
    EXPECT_TRUE(log.Contains("Popup/Nowhere"));
    EXPECT_FALSE(ui->IsShowingPopup());
}

TEST_F(PopupManagerTest, ToastsAreThrottledInRealTime) {
    engine.GetTime().SetTimeScale(0);
    const size_t before = Overlays();
    ui->ShowToast("one");
    Seconds(0.3f);
    ui->ShowToast("dropped");
    EXPECT_EQ(Overlays(), before + 1);
    Seconds(0.4f);
    ui->ShowToast("two");
    EXPECT_EQ(Overlays(), before + 2);
    Seconds(2.5f);  // each toast is gone 2 s after it was shown
    EXPECT_EQ(Overlays(), before);
}

}  // namespace
