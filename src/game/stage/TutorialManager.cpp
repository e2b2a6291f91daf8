/*
 * Shows a level's tutorial the first time its stage spawns, as a popup, an anchor switched on in
 * the scene, or both, and pauses play if the data asks for it. What was shown decides who ends the
 * pause: a BoosterTutorial on the anchor, the closing of the popup through ResumeAfterPopup, or
 * ShowTutorial itself when neither is there. _resumeOnClose carries the popup case from one event
 * to the other.
 */
#include "game/stage/TutorialManager.h"

#include <fmt/format.h>

#include "core/EventManager.h"
#include "game/board/StageManager.h"
#include "game/progression/UserData.h"
#include "game/shell/popup/UIManager.h"
#include "game/stage/BoosterTutorial.h"
#include "game/stage/TutorialPopupDataSO.h"
#include "game/stage/UITarget.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/RectTransform.h"
#include "services/HV_Data.h"

using namespace engine;

void TutorialManager::SetData(const TutorialPopupDataSO* allStages,
                              const TutorialPopupDataSO* allStages2) {
    _tutorialPopupDataSOTa = allStages;
    _tutorialPopupDataSO = allStages2;
}

void TutorialManager::Awake() {
    EventManager::OnSpawnStage.Add({this, &TutorialManager::ShowTutorial});
    EventManager::OnHidePopup.Add({this, &TutorialManager::ResumeAfterPopup});
}

void TutorialManager::OnDestroy() {
    EventManager::OnSpawnStage.Remove({this, &TutorialManager::ShowTutorial});
    EventManager::OnHidePopup.Remove({this, &TutorialManager::ResumeAfterPopup});
}

// The flag is read anew at each spawn, so a change takes effect with the next stage.
const TutorialPopupDataSO* TutorialManager::ActiveData() const {
    return HalvaneSDK::HV_Data::GetBoolData("stage_ta") ? _tutorialPopupDataSOTa
                                                        : _tutorialPopupDataSO;
}

void TutorialManager::ShowTutorial() {
    const TutorialPopupDataSO* data = ActiveData();
    if (!data) return;
    const int level = UserData::CurrentLevel();
    const std::string key = fmt::format("Tutorial_{0}_Complete", level);
    if (Store().HasKey(key)) return;
    StageManager* stage = StageManager::Instance();
    // Without a stage there is nothing to pause, and the resume steps at the end are skipped too.
    const bool pause = data->IsPauseOnShow(level) && stage;
    if (pause) stage->SetState(Configs::GameState::PAUSED);
    // Marked before anything is shown, so the tutorial counts as seen even if its popup fails to
    // open. The key does not name the table, so a level seen under one table is skipped under the
    // other.
    Store().SetInt(key, 1);

    // A path names a registered popup template, nothing else; an unknown one is logged there.
    GameObject* popup = nullptr;
    if (const std::string path = data->GetTutorialPath(level); !path.empty())
        if (UIManager* ui = UIManager::Instance()) popup = ui->ShowPopup(path);

    bool anchorOn = false;
    if (const UITargetType type = data->GetTargetType(level); type != UITargetType::None) {
        if (RectTransform* anchor = UITarget::First(type)) {
            anchor->GetGameObject().SetActive(true);
            // Only a booster tutorial sets play going again; any other anchor (a damaged table
            // can name the coin counter) would leave the level paused for good.
            anchorOn = anchor->GetGameObject().GetComponent<BoosterTutorial>() != nullptr;
        } else {
            LogError("tutorial of level {}: no anchor of kind {}", level, static_cast<int>(type));
        }
    }
    if (!pause || anchorOn) return;
    if (popup)
        _resumeOnClose = true;
    else
        Resume();
}

void TutorialManager::ResumeAfterPopup() {
    // Other popups raise this event too; without the flag, closing one could end a pause that is
    // not the tutorial's.
    if (!_resumeOnClose) return;
    UIManager* ui = UIManager::Instance();
    // With two popups open, closing the first leaves the flag set, and play resumes once none is
    // showing.
    if (ui && ui->IsShowingPopup()) return;
    _resumeOnClose = false;
    Resume();
}

void TutorialManager::Resume() {
    StageManager* stage = StageManager::Instance();
    // Only a paused stage goes back to playing, so a state set in the meantime is kept.
    if (stage && stage->State() == Configs::GameState::PAUSED)
        stage->SetState(Configs::GameState::PLAYING);
}
