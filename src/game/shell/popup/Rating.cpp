/*
 * Asks for a rating and closes itself after the answer. The refusal and corner buttons go straight
 * to Close, while the accepting button starts the review flow and leaves closing to its callback.
 * That callback can arrive after the popup was closed by hand, so Close has to tolerate repeated
 * calls.
 */
#include "game/shell/popup/Rating.h"

#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/ui/Text.h"
#include "services/MediationManager.h"
#include "services/notifications/ReviewService.h"

using namespace engine;

namespace {

// Equal to the base's default offset but set separately, so a change to that default does not
// reach this popup.
constexpr float RATING_OFFSET_Y = 200;

}  // namespace

void Rating::SetButtons(GameButton* no, GameButton* yes, GameButton* close) {
    _btnNo = no;
    _btnYes = yes;
    _btnClose = close;
}

auto Rating::PartList() {
    return std::tuple{MemberPart("_btnNo", &Rating::_btnNo),
                      MemberPart("_btnYes", &Rating::_btnYes),
                      MemberPart("_btnClose", &Rating::_btnClose)};
}

std::vector<std::string> Rating::MissingParts() const {
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    return missing;
}

// The buttons are wired by the template before the popup is created.
void Rating::Awake() {
    // PopEffect reads the offset, so it must be in place before the first entrance.
    SetOffsetY(RATING_OFFSET_Y);
    if (_btnClose) _btnClose->OnClick().AddListener([this] { Close(); });
    if (_btnNo) _btnNo->OnClick().AddListener([this] { Close(); });
    if (_btnYes) _btnYes->OnClick().AddListener([this] { OnRate(); });
}

// Coming back from the store's review screen is no resume.
void Rating::OnRate() {
    // Set before the flow starts, so the flag is already up when the review screen takes over.
    HalvaneSDK::MediationManager::SetIsSkipResumeAds(true);
    // The callback keeps a Ref and tests it, so a popup destroyed during the review is left alone.
    HalvaneSDK::RunReviewFlow([self = Ref<Rating>(this)] {
        if (self) self->Close();
    });
}

// Through the popup manager, so the screen below hears HIDE_POPUP; once, or a second press would
// close the popup under this one.
void Rating::Close() {
    // The first test covers the 0.35 seconds of the exit, the second the time after it. If the
    // player presses Later during a review, the review's own call to Close ends here.
    if (IsHiding() || !GetGameObject().ActiveInHierarchy()) return;
    if (UIManager* ui = UIManager::Instance())
        ui->HidePopup();
    else
        Hide();
}

Template RatingTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome = BuildPopupChrome(parent, "Rating", "Rate us", {{900, 760}, {}, true});
        GameObject* body = chrome.body;
        build::AddText("Question", body, "Enjoying Ember Trays?\nTell us with a rating!", 56,
                       build::BROWN, build::CENTER, {0, 110}, {780, 220});
        GameButton* no =
            build::AddButton("No", body, "ui/button_red", "Later", build::CENTER, {-200, -160});
        GameButton* yes =
            build::AddButton("Yes", body, "ui/button_green", "Rate", build::CENTER, {200, -160});
        auto* rating = chrome.root->AddComponent<Rating>();
        rating->SetMainUI(chrome.panel);
        rating->SetButtons(no, yes, chrome.closeButton);
        return chrome.root;
    };
}
