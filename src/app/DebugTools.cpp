#include "app/DebugTools.h"

#include <cctype>

#include "game/shell/popup/UIManager.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"

namespace app {

void DebugKeys::Update() {
    for (char c : engine::Input::InputString()) {
        if (std::tolower(static_cast<unsigned char>(c)) != LEVEL_PICKER_KEY) continue;
        if (auto* ui = UIManager::Instance(); ui && !ui->IsShowingPopup())
            ui->ShowChangeLevelPopup();
        return;
    }
}

void ShowPopupOnStart::Start() {
    auto* ui = UIManager::Instance();
    if (!ui) {
        engine::LogError("--show {}: this scene has no popup manager", _path);
        return;
    }
    ui->ShowPopup(_path);
}

}  // namespace app
