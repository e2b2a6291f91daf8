/*
 * Stops game time behind a full-screen notice and lets it run again once a connection check
 * passes. Show raises the view and sets the time scale to 0, and Hide reverses both. Retry plays
 * its click sound, asks GameManager for the connection, then either hides the view or puts up a
 * toast. NoInternetViewTemplate builds the object tree and hands the button to SetParts, which has
 * to happen before Start adds the listener.
 */
#include "game/shell/flow/NoInternetView.h"

#include "game/shell/SFXManager.h"
#include "game/shell/TemplateBuilder.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/popup/Toast.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "game/shell/widgets/UIScaler.h"
#include "platform/log/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace engine;

void NoInternetView::SetParts(GameButton* retryBtn) {
    _retryBtn = retryBtn;
}

auto NoInternetView::PartList() {
    return std::tuple{MemberPart("_retryBtn", &NoInternetView::_retryBtn)};
}

std::vector<std::string> NoInternetView::MissingParts() const {
    std::vector<std::string> missing;
    RequireParts(missing, *this, PartList());
    return missing;
}

void NoInternetView::Start() {
    if (_retryBtn) _retryBtn->AddListener([this] { OnClickRetry(); });
}

// Calling it again while the view is up does nothing. Moving the object to the last sibling puts
// it after the others under its parent before it becomes active.
void NoInternetView::Show() {
    GameObject& view = GetGameObject();
    if (view.ActiveSelf()) return;
    view.GetTransform().SetAsLastSibling();
    Engine::Current().GetTime().SetTimeScale(0);
    view.SetActive(true);
    Log("no internet: the game waits");
}

// The early return leaves the time scale alone when the view is not up, so a stray call cannot
// restart a clock that something else has stopped.
void NoInternetView::Hide() {
    GameObject& view = GetGameObject();
    if (!view.ActiveSelf()) return;
    Engine::Current().GetTime().SetTimeScale(1);
    view.SetActive(false);
}

void NoInternetView::OnClickRetry() {
    if (SFXManager* sound = SFXManager::Instance())
        sound->PlaySound(Configs::SOUND_INDEX::BUTTON_UI);
    if (GameManager::CheckInternetConnection()) {
        Hide();
        return;
    }
    ShowToast();
}

// Its own toast: the scene's popup layer draws under the view.
void NoInternetView::ShowToast() {
    // Taps on Retry that come while an earlier toast still holds the gate add no second toast;
    // AllowToastLater opens it again.
    if (!_allowToast) return;
    GameObject* toast = Engine::Current().Instantiate(ToastTemplate(), &GetTransform());
    if (auto* rect = toast->GetComponent<RectTransform>()) rect->SetAnchoredPosition({0, 0});
    if (auto* t = toast->GetComponent<Toast>())
        t->ShowToast(NO_INTERNET_TEXT, UIManager::TOAST_HEIGHT, UIManager::TOAST_TIME);
    _allowToast = false;
    StartRoutine(AllowToastLater());
}

Routine NoInternetView::AllowToastLater() {
    // Real seconds are needed here: Show has set the time scale to 0, so a wait in game time would
    // not end while the view is up.
    co_await Wait::RealSeconds(UIManager::TOAST_INTERVAL);
    _allowToast = true;
}

Template NoInternetViewTemplate() {
    return [](Transform* parent) {
        GameObject* root = Engine::Current().CreateObject("NoInternetView", parent);
        // Show returns early on an active object, so a view left active here would be visible
        // without ever stopping the clock.
        root->SetActive(false);
        root->AddComponent<Canvas>()->SetSortingOrder(NoInternetView::SORTING_ORDER);
        root->AddComponent<CanvasScaler>();
        root->AddComponent<UIScaler>();
        GameObject* backdrop = &build::Fill("Backdrop", root)->GetGameObject();
        backdrop->AddComponent<Image>()->SetColor(Color::Hex(0x264653, 0.9f));
        Image* panel = build::Sliced(
            build::AddImage("Panel", root, "ui/panel", build::CENTER, {0, 0}, {860, 760}), 48);
        GameObject* p = &panel->GetGameObject();
        build::AddImage("Icon", p, "icons/no_internet", build::CENTER, {0, 170}, {260, 220});
        build::AddText("Title", p, NoInternetView::NO_INTERNET_TEXT, 60, build::BROWN,
                       build::CENTER, {0, -10}, {780, 90});
        build::AddText("Hint", p, "Check your connection, then try again.", 40, build::BROWN,
                       build::CENTER, {0, -90}, {760, 70});
        GameButton* retry = build::AddButton("Retry", p, "ui/button_green", "Retry", build::CENTER,
                                             {0, -240}, {380, 140});
        root->AddComponent<NoInternetView>()->SetParts(retry);
        return root;
    };
}
