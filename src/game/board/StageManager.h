#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "core/Configs.h"
#include "core/Singleton.h"
#include "game/board/TrayController.h"
#include "levels/records/StageDataSO.h"
#include "platform/Engine.h"
#include "platform/routine/Routine.h"

class ChestDataSO;
class StageCatalog;
struct RewardData;

// Runs one stage (one play of a level) in the gameplay scene: picks the level, spawns its
// trays, counts the skewers left, runs the countdown and declares the win or the loss.
class StageManager : public Singleton<StageManager> {
  public:
    // Skewer kind to skewers left, in the order the kinds were first counted.
    using RemainingMap = std::vector<std::pair<int, int>>;

    // What the scene wires up.
    struct Parts {
        StageCatalog* stageContainerSo = nullptr;
        engine::Template trayTriple;
        engine::Template traySingle;
        engine::Template trayDouble;
        engine::Template dishMerge;
        engine::Vec3 mergePoint{};
        Configs::SceneMode sceneMode = Configs::SceneMode::GAME;
        const ChestDataSO* chestDataSO = nullptr;
    };
    void SetParts(Parts parts);

    // Level and stage.
    void LoadLevel();
    void SpawnStage();
    void SpawnStageByData(const StageDataSO* stage);
    void ClearStage();
    void InitTime();
    std::shared_ptr<ItemMixSet> GetMixItem() const;
    int GetRawId(int mixId) const;
    void AddRemainingSkewer(int kind);
    // Brings in a merge dish; its transform, or null without a dish template.
    engine::Transform* AddDishMerge();

    // Countdown.
    void OnDrag();
    void ActiveCountDown();
    void StopCountDown();
    // Extra time: adds seconds and starts the countdown when it is not running.
    void AddTimer(int value);

    // Outcome.
    // A tray's merge has begun; its skewers are announced by OnMerge after the wait.
    void OnMergeStarted(int skewers);
    void OnMerge(int kind);
    void Win();
    void Lose(bool isLoseByShipper);
    // The chest of the win: the wins it needs, and what this win opened (empty: none).
    int GetTargetWinStreak() const;
    std::vector<RewardData> GetChestLevelReward() const;

    // Properties.
    Configs::GameState State() const { return _state; }
    void SetState(Configs::GameState state);
    Configs::SceneMode SceneMode() const { return _sceneMode; }
    const StageDataSO* StageData() const { return _stageDataSo; }
    StageCatalog* StageContainer() const { return _stageContainerSo; }
    const std::vector<engine::Ref<TrayController>>& Trays() const { return _trays; }
    const RemainingMap& RemainingSkewers() const { return _remainingSkewers; }
    int RemainingOf(int kind) const;
    int TotalItem() const { return _totalItem; }
    void SetTotalItem(int value) { _totalItem = value; }
    int TotalItemRaw() const { return _totalItemRaw; }
    void SetTotalItemRaw(int value) { _totalItemRaw = value; }
    int StepCount() const { return _stepCount; }
    void SetStepCount(int value) { _stepCount = value; }
    bool NonInterOnQuit() const { return _nonInterOnQuit; }
    void SetNonInterOnQuit(bool value) { _nonInterOnQuit = value; }
    bool PauseCountdown() const { return _pauseCountdown; }
    void SetPauseCountdown(bool value) { _pauseCountdown = value; }
    engine::Vec3 MergePoint() const { return _mergePoint; }
    // The board camera keeps the merge point in view.
    void SetMergePoint(engine::Vec3 point) { _mergePoint = point; }
    bool IsTimerActive() const { return _timerActive; }
    int GetCurrentTime() const { return _totalTime; }
    int GetLimitTime() const;
    const ItemMixSet& ItemMix() const { return *_itemMixSet; }

    void Start() override;
    void OnDestroy() override;

  private:
    bool IsTimeLimited() const;
    // Every skewer left is already in a merge under way: the board is complete.
    bool IsBoardComplete() const;
    engine::Routine CountDown();
    engine::Routine ActiveRandomEffect();
    void SpawnTray(const TrayData& data, int k);
    void LogStart();
    void LogSpeed();
    void ShowWinPopupLater(int target, int streak, float progress, std::vector<RewardData> rewards);

    StageCatalog* _stageContainerSo = nullptr;  // StageContainerSO, read as StageCatalog
    engine::Template _trayTriple;
    engine::Template _traySingle;
    engine::Template _trayDouble;
    engine::Template _dishMerge;
    engine::Vec3 _mergePoint{};
    Configs::SceneMode _sceneMode = Configs::SceneMode::GAME;
    const ChestDataSO* _chestDataSO = nullptr;

    const StageDataSO* _stageDataSo = nullptr;
    std::vector<engine::Ref<TrayController>> _trays;
    Configs::GameState _state = Configs::GameState::PAUSED;
    bool _timerActive = false;
    engine::RoutineHandle _countdown;
    engine::RoutineHandle _randomEffect;
    int _totalTime = 0;
    bool _pauseCountdown = false;
    RemainingMap _remainingSkewers;
    int _totalItem = 0;
    int _mergingItems = 0;
    int _totalItemRaw = 0;
    int _stepCount = 0;
    bool _nonInterOnQuit = false;
    std::shared_ptr<ItemMixSet> _itemMixSet = std::make_shared<ItemMixSet>();
};
