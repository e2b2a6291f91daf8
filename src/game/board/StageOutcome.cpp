// The end of a stage: the merge count, the win and the loss of StageManager.
#include <fmt/format.h>

#include <algorithm>

#include "core/AppMainThread.h"
#include "core/EventManager.h"
#include "game/board/StageManager.h"
#include "game/progression/ChestData.h"
#include "game/progression/CommonData.h"
#include "game/progression/UserData.h"
#include "game/shell/SFXManager.h"
#include "services/SDKManager.h"

namespace {

constexpr float OUTCOME_DELAY = 1;
// The win's fanfare follows the last merge's chime.
constexpr float WIN_SOUND_DELAY = 0.3f;
constexpr int SPEED_EVENT_LAST_LEVEL = 20;
constexpr int QUICK_TIME_LEFT = 61;
constexpr int STANDARD_TIME_LEFT = 15;

HalvaneSDK::SDKManager* Sdk() {
    return HalvaneSDK::SDKManager::Instance();
}

void Track(const std::string& event) {
    if (auto* sdk = Sdk()) sdk->AddTrackingEvent(event);
}

}  // namespace

void StageManager::OnMergeStarted(int skewers) {
    _mergingItems += skewers;
}

bool StageManager::IsBoardComplete() const {
    return _totalItem - _mergingItems <= 0;
}

void StageManager::OnMerge(int kind) {
    // Boosters merge without the wait, so the count never goes below zero.
    _mergingItems = std::max(0, _mergingItems - 3);
    _totalItem -= 3;
    for (auto& [k, count] : _remainingSkewers)
        if (k == kind) count -= 3;
    if (_totalItem <= 0) Win();
}

// A level ends once: a win after a loss (or a second win) is ignored.
void StageManager::Win() {
    if (_state == Configs::GameState::OVER) return;
    if (_timerActive) StopCountDown();
    UserData::SetCurrentLevel(UserData::CurrentLevel() + 1);
    SetState(Configs::GameState::OVER);
    CommonData::SetIsLoseLastTime(false);
    CommonData::SetJustWin(true);
    ChestData::SetWinLevelRewardStreak(ChestData::WinLevelRewardStreak() + 1);
    LoadAfterOutcome(true);
    if (auto* sfx = SFXManager::Instance())
        sfx->PlayDelayedSound(Configs::SOUND_INDEX::WIN, WIN_SOUND_DELAY);
    EventManager::EmitEvent(EventManager::EVENT_TYPE::WIN_LOSE, true);

    const int level = UserData::CurrentLevel();
    if (auto* sdk = Sdk()) sdk->PushAFEvent(fmt::format("completed_level_{0}", level));
    Track(fmt::format("win_level_{0}", level));
    Track(fmt::format("GD_Finish_level_{0}", level));
    LogSpeed();
}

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
void StageManager::Lose(bool /*isLoseByShipper*/) {
    if (_state == Configs::GameState::OVER || IsBoardComplete()) return;
    SetState(Configs::GameState::OVER);
    if (_timerActive) StopCountDown();
    LoadAfterOutcome(false);
    EventManager::EmitEvent(EventManager::EVENT_TYPE::WIN_LOSE, false);

    const int level = UserData::CurrentLevel() + 1;
    if (CommonData::IsLoseLevelBefore(level)) return;
    CommonData::SaveLoseLevel(level);
    Track(fmt::format("GD_Lose_level_{0}", level));
}

// Until the end-of-level popups take over: a win goes on to the next level, a loss replays,
// unless extra time has brought the stage back into play meanwhile.
void StageManager::LoadAfterOutcome(bool won) {
    AppMainThread::Instance()->AddDelayAction(OUTCOME_DELAY, this, [this, won] {
        if (_state != Configs::GameState::OVER) return;
        if (won)
            LoadLevel();
        else
            SpawnStage();
    });
}
