#include "app/DebugTools.h"

#include <cctype>

#include "game/board/StageManager.h"
#include "game/cosmetics/GalleryView.h"
#include "game/progression/ChestData.h"
#include "game/progression/ChestDataSO.h"
#include "game/progression/ChestPopup.h"
#include "game/progression/RewardCollectPopup.h"
#include "game/shell/flow/NoInternetView.h"
#include "game/shell/popup/UIManager.h"
#include "game/stage/WinPopup.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "scenes/GameplayScene.h"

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
    // The gallery book is not a stacked popup: it opens the way the game opens it.
    if (_path == GalleryView::RESOURCE_PATH) {
        ui->ShowGallery();
        return;
    }
    engine::GameObject* popup = ui->ShowPopup(_path);
    // The offline view is not a popup: it shows itself, over everything.
    if (auto* view = popup ? popup->GetComponent<NoInternetView>() : nullptr) {
        ui->HidePopup();
        view->Show();
        return;
    }
    // The win popup shows the chest's progress as the profile has it.
    if (auto* win = popup ? popup->GetComponent<WinPopup>() : nullptr)
        if (const StageManager* stage = StageManager::Instance()) {
            const int target = stage->GetTargetWinStreak();
            const int streak = ChestData::WinLevelRewardStreak();
            win->InitRewardStreak(
                target, streak,
                target > 0 ? static_cast<float>(streak) / static_cast<float>(target) : 0, {});
        }
    // The popups that show rewards are filled with the ordinary chest, so a picture shows them.
    const ChestDataSO* chest = scenes::GameplayChest();
    if (!popup || !chest) return;
    if (auto* collect = popup->GetComponent<RewardCollectPopup>())
        collect->Init(chest->Rewards, nullptr);
    if (auto* chestPopup = popup->GetComponent<ChestPopup>()) chestPopup->Init(chest->Rewards);
}

}  // namespace app
