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

class BoosterDataSO;
class ChestDataSO;
class ItemController;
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
    // The booster table and booster 4's two on-screen hints (either may be null).
    void SetBoosterParts(const BoosterDataSO* boosterData, engine::GameObject* tutBooster4,
                         engine::GameObject* tutBooster4First);

    // Level and stage.
    void LoadLevel();
    void SpawnStage();
    void SpawnStageByData(const StageDataSO* stage);
    void ClearStage();
    void InitTime();
    std::shared_ptr<ItemMixSet> GetMixItem() const;
    int GetRawId(int mixId) const;
    void AddRemainingSkewer(int kind);
    // The kinds standing in tray slots now, in tray and slot order, each once.
    std::vector<int> GetSkewerIdFirstLayer() const;
    // Brings in a merge dish; its transform, or null without a dish template.
    engine::Transform* AddDishMerge();

    // Countdown.
    void OnDrag();
    void ActiveCountDown();
    void StopCountDown();
    // Extra time: adds seconds and starts the countdown when it is not running.
    void AddTimer(int value);

    // Boosters. A skewer of a tray merge still waiting, or under a closed advert lid, takes part
    // in no booster, and a forced merge that cannot find two partners does nothing, so nothing
    // is spent for it; nor is the time booster spent on a level without a clock.
    void ActiveBooster1();
    void ActiveBooster2();
    void ActiveBooster3();
    void ActiveBooster4();
    // The first tray, in stage order, holding a skewer in its slots that can be merged now.
    TrayController* GetFirstTrayForceMerge() const;
    // False, changing nothing, when the skewer cannot be merged now.
    bool ForceMergeSimilarItems(TrayController* trayTarget, ItemController* itemTarget);
    // False, changing nothing, when none of the tray's skewers can be merged now.
    bool ForceMergeTray(TrayController* tray);
    void ShuffleFirstRow();
    void ResetTime();
    void DisableTutBooster4();

    // Hint and booster suggestions.
    void ActiveHint();
    void StopHint();
    void CheckSuggestBooster();
    bool IsAnySlotEmpty() const;
    void DisableSuggestBooster();
    const std::vector<engine::Ref<ItemController>>& ItemsHint() const { return _itemsHint; }

    // Outcome.
    // A tray's merge has begun; its skewers are announced by OnMerge after the wait.
    void OnMergeStarted(int skewers);
    void OnMerge(int kind);
    void Win();
    void Lose(bool isLoseByShipper);
    // The chest of the win: the wins it needs, and what this win opened (empty: none).
    int GetTargetWinStreak() const;
    // Spends one of the booster (never below none) and announces it.
    static void SpendBooster(int booster);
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
    // The player has picked up a skewer in this stage.
    bool HasPlayStarted() const { return _playStarted; }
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
    // The timer display shows the time left, pulsing below the warning threshold.
    void ShowTime();
    engine::Routine ActiveRandomEffect();
    void SpawnTray(const TrayData& data, int k);
    void LogStart();
    void LogSpeed();
    // The places of two skewers of the kind to merge with it, nearest rows first; fewer
    // when the board has fewer.
    struct ForceMergePlace {
        TrayController* tray;
        int row;
        int index;
    };
    std::vector<ForceMergePlace> ForceMergePartners(const TrayController* trayTarget,
                                                    const ItemController* itemTarget) const;
    ItemController* FirstForceMergeItem(const TrayController& tray) const;
    // The guard of every booster button: false when it must not act now.
    bool BoosterReady(int booster);
    void ShowSuggestBooster(int booster, bool isShow) const;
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
    bool _playStarted = false;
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

    const BoosterDataSO* _boosterDataSO = nullptr;
    engine::Ref<engine::GameObject> _tutBooster4;
    engine::Ref<engine::GameObject> _tutBooster4First;
    std::vector<engine::Ref<ItemController>> _itemsHint;
    // Kind to the hinted skewers of that kind, in the order the kinds were first met.
    std::vector<std::pair<int, std::vector<engine::Ref<ItemController>>>> _itemsMatch;
};
