/*
 * Asks the player to confirm leaving the game. The template builds the frame and two buttons and
 * hands them to the component, and Start attaches the handlers. Quitting ends the engine run,
 * while staying and the corner close button share one handler that hides the popup through the
 * manager.
 */
#include "game/shell/popup/QuitPopup.h"

#include "game/shell/TemplateBuilder.h"
#include "game/shell/popup/PopupChrome.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/log/Log.h"

using namespace engine;

void QuitPopup::SetButtons(GameButton* quit, GameButton* stay, GameButton* close) {
    _quitBtn = quit;
    _stayBtn = stay;
    _closeBtn = close;
}

auto QuitPopup::PartList() {
    return std::tuple{MemberPart("_quitBtn", &QuitPopup::_quitBtn),
                      MemberPart("_stayBtn", &QuitPopup::_stayBtn),
                      MemberPart("_closeBtn", &QuitPopup::_closeBtn)};
}

std::vector<std::string> QuitPopup::MissingParts() const {
    // Begins with the base's list, so an unset `_mainUI` is reported along with the missing
    // buttons.
    std::vector<std::string> missing = Popup::MissingParts();
    RequireParts(missing, *this, PartList());
    return missing;
}

void QuitPopup::Start() {
    if (_quitBtn) _quitBtn->AddListenerOnceTime([this] { OnClickQuit(); });
    if (_stayBtn) _stayBtn->AddListenerOnceTime([this] { OnClickStay(); });
    if (_closeBtn) _closeBtn->AddListenerOnceTime([this] { OnClickStay(); });
}

// Everything is stored as it changes, so quitting here loses nothing.
void QuitPopup::OnClickQuit() {
    SetButtonsInteractable(false);
    Log("the player quits from the home screen");
    Engine::Current().Quit();
}

void QuitPopup::OnClickStay() {
    // Reaches every game button under the popup, the close button included, so a second press
    // cannot ask the manager to hide another popup.
    SetButtonsInteractable(false);
    if (UIManager* ui = UIManager::Instance()) ui->HidePopup();
}

Template QuitPopupTemplate() {
    return [](Transform* parent) {
        PopupChrome chrome = BuildPopupChrome(parent, "Quit", "Leaving?", {{860, 640}, {}, true});
        build::AddText("Question", chrome.body, "Close Ember Trays for now?", 52, build::BROWN,
                       build::CENTER, {0, 90}, {760, 140});
        // The two centres are 380 apart and each button is 320 wide, which leaves a gap of 60.
        GameButton* stay = build::AddButton("Stay", chrome.body, "ui/button_green", "Stay",
                                            build::CENTER, {-190, -110}, {320, 140});
        GameButton* quit = build::AddButton("QuitGame", chrome.body, "ui/button_red", "Quit",
                                            build::CENTER, {190, -110}, {320, 140});
        // The component goes on the root, where Group finds the chrome's CanvasGroup and where
        // deactivating the object takes the backdrop away too.
        auto* popup = chrome.root->AddComponent<QuitPopup>();
        popup->SetMainUI(chrome.panel);
        popup->SetButtons(quit, stay, chrome.closeButton);
        return chrome.root;
    };
}
