#include "game/shell/popup/BackKey.h"

#include "game/shell/SFXManager.h"
#include "game/shell/flow/GameManager.h"
#include "game/shell/popup/QuitPopup.h"
#include "game/shell/popup/UIManager.h"
#include "game/shell/widgets/GameButton.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"

using namespace engine;

namespace {

// A popup without a close button wants an answer; back leaves it be.
bool Close(GameObject& popup) {
    for (GameButton* button : popup.GetComponentsInChildren<GameButton>()) {
        if (button->GetGameObject().Name() != "Close") continue;
        if (!button->IsActiveAndEnabled() || !button->IsInteractable()) return false;
        if (SFXManager* sound = SFXManager::Instance())
            sound->PlaySound(Configs::SOUND_INDEX::BUTTON_UI);
        button->OnClick().Invoke();
        return true;
    }
    return false;
}

}  // namespace

void BackKey::Update() {
    if (Input::GetKeyDown(Key::Escape)) Press();
}

bool BackKey::Press() {
    UIManager* ui = UIManager::Instance();
    if (!ui) return false;
    // The gallery book is over every popup, and not on their stack.
    if (GameObject* gallery = ui->OpenGallery()) return Close(*gallery);
    if (GameObject* popup = ui->GetCurrentPopup()) return Close(*popup);
    if (GameManager::CurrentScene() == Configs::SCENE_INDEX::HOME)
        ui->ShowPopup(QuitPopup::RESOURCE_PATH);
    else
        ui->ShowSetting();
    return true;
}
