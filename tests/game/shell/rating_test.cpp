/*
 * Presses the rating popup's buttons with a local review service installed, and checks whether the
 * popup leaves, whether the return from the store is marked, and that a popup below stays open. A
 * helper installs the service with the wanted outcome, shows the popup and reports whether it is
 * still up once an exit has had time to play. The last test works without the helper, because it
 * needs two presses in a row.
 */
#include "game/shell/popup/Rating.h"

#include <gtest/gtest.h>

#include "core/EventManager.h"
#include "game/shell/widgets/GameButton.h"
#include "popup_fixture.h"
#include "services/notifications/ReviewService.h"

using namespace engine;

namespace {

class RatingTest : public PopupTest {
  protected:
    ~RatingTest() override { HalvaneSDK::SetReview(nullptr); }

    // Opens the popup and presses one of its buttons; true while it is still up afterwards.
    bool StaysUpAfter(const char* button, HalvaneSDK::LocalReview::Options review = {}) {
        // Installed before the press, so the outcome in review applies to this call and not to an
        // earlier one.
        HalvaneSDK::SetReview(std::make_unique<HalvaneSDK::LocalReview>(review));
        GameObject* popup = ui->ShowPopup(Rating::RESOURCE_PATH);
        EXPECT_NE(popup, nullptr);
        if (!popup) return false;
        Seconds(0.5f);
        for (GameButton* b : popup->GetComponentsInChildren<GameButton>(true))
            if (b->GetGameObject().Name() == button) b->OnClick().Invoke();
        Seconds(0.5f);
        return popup->ActiveSelf();
    }
};

// Either error in the options keeps the popup open after Yes; without one it closes. The skip flag
// is expected after Yes even when the review fails.
TEST_F(RatingTest, YesReviewsAndHidesNoAndCloseJustHide) {
    struct Case {
        const char* button;
        HalvaneSDK::LocalReview::Options review;
        bool staysUp;
    };
    const Case cases[] = {{"Yes", {}, false},
                          {"Yes", {"no store", std::nullopt}, true},
                          {"Yes", {std::nullopt, "cancelled"}, true},
                          {"No", {}, false},
                          {"Close", {}, false}};
    for (const Case& c : cases) {
        // Yes leaves this true, so without the reset the No and Close cases would fail.
        HalvaneSDK::MediationManager::SetIsSkipResumeAds(false);
        EXPECT_EQ(StaysUpAfter(c.button, c.review), c.staysUp) << c.button;
        EXPECT_EQ(HalvaneSDK::MediationManager::IsSkipResumeAds(), c.button[0] == 'Y')
            << "rating marks the return from the store as no resume";
        // Still open in the failed cases; closing it here lets the next case show the popup anew.
        if (c.staysUp) ui->HidePopup();
        Seconds(0.5f);
    }
}

// Closed through the popup manager, once: the screen below hears it, and a second press while
// the popup leaves does not close the popup under it.
TEST_F(RatingTest, NoClosesThroughTheManagerOnceAndLeavesThePopupBelow) {
    Resources::RegisterTemplate("Test/Below", [](Transform* parent) {
        PopupChrome chrome = BuildPopupChrome(parent, "Below", "Below");
        chrome.root->AddComponent<Popup>()->SetMainUI(chrome.panel);
        return chrome.root;
    });
    GameObject* below = ui->ShowPopup("Test/Below");
    GameObject* rating = ui->ShowPopup(Rating::RESOURCE_PATH);
    Seconds(0.5f);
    int closings = 0;
    EventManager::OnHidePopup.Add({this, "closings", [&closings] { ++closings; }});
    for (GameButton* b : rating->GetComponentsInChildren<GameButton>(true))
        if (b->GetGameObject().Name() == "No") {
            // No frame passes between the two presses, so the second arrives while the popup is
            // still leaving.
            b->OnClick().Invoke();
            b->OnClick().Invoke();
        }
    Seconds(0.5f);
    // The listener refers to the local count, so it is removed before that goes out of scope.
    EventManager::OnHidePopup.Remove({this, "closings"});
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(rating->ActiveSelf());
    EXPECT_TRUE(below->ActiveSelf());
    EXPECT_EQ(ui->GetCurrentPopup(), below);
}

}  // namespace
