// The end of a stage: the merge count, the win and the loss of StageManager.
#include <fmt/format.h>

#include <algorithm>

#include "core/AppMainThread.h"
#include "core/EventManager.h"
#include "game/board/StageManager.h"
#include "game/progression/ChestData.h"
#include "game/progression/ChestDataSO.h"
#include "game/progression/CommonData.h"
#include "game/progression/RewardData.h"
#include "game/progression/UserData.h"
#include "game/progression/Wealth.h"
#include "game/shell/SFXManager.h"
#include "game/shell/popup/UIManager.h"
#include "game/stage/GameplayUIManager.h"
#include "game/stage/ShipperManager.h"
#include "game/stage/WinPopup.h"
#include "platform/store/KeyValueStore.h"
#include "services/SDKManager.h"

namespace {

constexpr float WIN_POPUP_DELAY = 1;
// The win's fanfare follows the last merge's chime.
constexpr float WIN_SOUND_DELAY = 0.3f;
constexpr int SPEED_EVENT_LAST_LEVEL = 20;
// With these limits 61 seconds or more left is quick, 15 to 60 is standard and 14 or less is slow.
constexpr int QUICK_TIME_LEFT = 61;
constexpr int STANDARD_TIME_LEFT = 15;

HalvaneSDK::SDKManager* Sdk() {
    return HalvaneSDK::SDKManager::Instance();
}

void Track(const std::string& event) {
    if (auto* sdk = Sdk()) sdk->AddTrackingEvent(event);
}

}  // namespace

// Counts skewers whose merge is waiting, while _totalItem still includes them. OnMerge takes them
// out of both.
void StageManager::OnMergeStarted(int skewers) {
    _mergingItems += skewers;
}

// With 6 skewers left and two merges of three waiting, 6 - 6 = 0, so the board is complete before
// either merge is announced.
bool StageManager::IsBoardComplete() const {
    return _totalItem - _mergingItems <= 0;
}

void StageManager::OnMerge(int kind) {
    // Boosters merge without the wait, so the count never goes below zero.
    _mergingItems = std::max(0, _mergingItems - 3);
    // A merge is always counted as three skewers, in the total and in its kind alike. With 30 at
    // the start and 27 left, the drop to 24 shows progress 6 of 30.
    _totalItem -= 3;
    for (auto& [k, count] : _remainingSkewers)
        if (k == kind) count -= 3;
    if (auto* display = GameplayUIManager::Instance())
        display->UpdateItemProgress(_totalItemRaw - _totalItem, _totalItemRaw);
    if (auto* shippers = ShipperManager::Instance()) shippers->OnMerge();
    // Last, so that the counters, the progress display and the shippers are up to date before the
    // stage ends.
    if (_totalItem <= 0) Win();
}

// A level ends once: a win after a loss (or a second win) is ignored.
void StageManager::Win() {
    if (_state == Configs::GameState::OVER) return;
    if (_timerActive) StopCountDown();
    // The win and what its announcements count (the daily tasks) are one change.
    engine::StoreTransaction together;
    // Recorded before the state changes, so that listeners to the state event run after the win
    // has been entered.
    Wealth::WinRecord won = Wealth::RecordWin(_chestDataSO);
    const int streak = won.streak;
    std::vector<RewardData> rewards = std::move(won.chest);
    SetState(Configs::GameState::OVER);
    const int target = GetTargetWinStreak();
    // A streak of 3 towards a target of 5 gives 0.6. A target of 0, as without a chest table,
    // gives 0 and avoids the division.
    const float progress =
        target > 0 ? static_cast<float>(streak) / static_cast<float>(target) : 0.f;
    // Must be tested before the next statement, which moves the list away.
    if (!rewards.empty()) EventManager::EmitEvent(EventManager::EVENT_TYPE::OPEN_CHEST);
    ShowWinPopupLater(target, streak, progress, std::move(rewards));
    if (auto* sfx = SFXManager::Instance())
        sfx->PlayDelayedSound(Configs::SOUND_INDEX::WIN, WIN_SOUND_DELAY);
    EventManager::EmitEvent(EventManager::EVENT_TYPE::WIN_LOSE, true);

    // Read after RecordWin and used as it stands, while LogStart and Lose add one to the number.
    const int level = UserData::CurrentLevel();
    if (auto* sdk = Sdk()) sdk->PushAFEvent(fmt::format("completed_level_{0}", level));
    Track(fmt::format("win_level_{0}", level));
    Track(fmt::format("GD_Finish_level_{0}", level));
    LogSpeed();
}

// Judges speed by the seconds left on the clock, not by the time spent, and only up to level 20.
void StageManager::LogSpeed() {
    const int level = UserData::CurrentLevel();
    if (level > SPEED_EVENT_LAST_LEVEL) return;
    if (_totalTime >= QUICK_TIME_LEFT)
        Track(fmt::format("Quick_Player_level_{0}", level));
    else if (_totalTime >= STANDARD_TIME_LEFT)
        Track(fmt::format("Standard_Player_level_{0}", level));
    else
        Track(fmt::format("Slow_Player_level_{0}", level));
}

// A drop made in time that completes the board wins, even when the time runs out while the
// last merge is still waiting.
void StageManager::Lose(bool isLoseByShipper) {
    if (_state == Configs::GameState::OVER || IsBoardComplete()) return;
    SetState(Configs::GameState::OVER);
    if (_timerActive) StopCountDown();
    if (auto* ui = UIManager::Instance()) {
        // A loss to the clock in normal play leads to the add-time popup; a shipper's loss, or any
        // loss in EDIT mode, goes straight to the lose popup.
        if (_sceneMode == Configs::SceneMode::EDIT || isLoseByShipper)
            ui->ShowLosePopup();
        else
            ui->ShowAddTimePopup();
    }
    EventManager::EmitEvent(EventManager::EVENT_TYPE::WIN_LOSE, false);

    const int level = UserData::CurrentLevel() + 1;
    // The level is remembered as lost, so this event goes out once per level however often it is
    // lost.
    if (CommonData::IsLoseLevelBefore(level)) return;
    CommonData::SaveLoseLevel(level);
    Track(fmt::format("GD_Lose_level_{0}", level));
}

void StageManager::ShowWinPopupLater(int target, int streak, float progress,
                                     std::vector<RewardData> rewards) {
    // The closure holds its own copies of the numbers and rewards, so the popup shows this win
    // whatever changes during the delay. The UI manager is looked up only when the delay ends, and
    // without it or the popup nothing is shown.
    AppMainThread::Instance()->AddDelayAction(
        WIN_POPUP_DELAY, this, [target, streak, progress, rewards = std::move(rewards)] {
            auto* ui = UIManager::Instance();
            engine::GameObject* popup = ui ? ui->ShowWinPopup() : nullptr;
            if (auto* win = popup ? popup->GetComponent<WinPopup>() : nullptr)
                win->InitRewardStreak(target, streak, progress, rewards);
        });
}

// The target is the distance between two special levels: with the nearest at 15 and the one before
// at 10, it is 5 wins. A negative answer means there is no special level to aim at, and the fixed
// step is used.
int StageManager::GetTargetWinStreak() const {
    if (!_chestDataSO) return 0;
    const int special = _chestDataSO->GetNearestSpecialLevelReward(UserData::CurrentLevel() - 1);
    if (special < 0) return _chestDataSO->StepLevelReward;
    return special - _chestDataSO->GetPreSpecialLevelReward(special);
}

std::vector<RewardData> StageManager::GetChestLevelReward() const {
    if (!_chestDataSO) return {};
    return _chestDataSO->ChestOf(UserData::CurrentLevel(), ChestData::WinLevelRewardStreak());
}
