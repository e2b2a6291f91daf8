/*
 * Picks a level, spawns its trays and runs the clock that can end the stage in a loss. Each tray
 * adds its own skewers to the totals kept here while it initialises, so the old board must be
 * cleared, the counters reset and the item mix drawn before the first tray is spawned. Two
 * routines run beside the board, one puffing smoke from a random skewer and one taking seconds off
 * the clock; their handles are kept so that a new stage can stop them. Spawning sets the clock but
 * does not start it: a pick-up or added time does.
 */
#include "game/board/StageManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/AppMainThread.h"
#include "core/EventManager.h"
#include "core/GameSignal.h"
#include "game/board/DishMergeController.h"
#include "game/board/ItemController.h"
#include "game/board/StageCatalog.h"
#include "game/progression/CommonData.h"
#include "game/progression/UserData.h"
#include "game/shell/SFXManager.h"
#include "game/shell/popup/UIManager.h"
#include "game/stage/GameplayUIManager.h"
#include "game/stage/ShipperManager.h"
#include "levels/records/LevelLimits.h"
#include "platform/log/Log.h"
#include "platform/time/Random.h"
#include "platform/tween/Tween.h"
#include "services/SDKManager.h"

using namespace engine;

namespace {

constexpr float TRAY_POP_TIME = 0.25f;
constexpr float TRAY_POP_STEP = 0.05f;
constexpr float DISH_IN_TIME = 0.35f;
constexpr float DISH_WAIT_TIME = 0.1f;
constexpr float DISH_EFFECT_TIME = 0.4f;
constexpr float SMOKE_MIN_WAIT = 1;
constexpr float SMOKE_MAX_WAIT = 5;

void Track(const std::string& event) {
    if (auto* sdk = HalvaneSDK::SDKManager::Instance()) sdk->AddTrackingEvent(event);
}

}  // namespace

// The catalog and the chest table are kept as plain pointers, so they must outlive this manager.
void StageManager::SetParts(Parts parts) {
    _stageContainerSo = parts.stageContainerSo;
    _trayTriple = std::move(parts.trayTriple);
    _traySingle = std::move(parts.traySingle);
    _trayDouble = std::move(parts.trayDouble);
    _dishMerge = std::move(parts.dishMerge);
    _mergePoint = parts.mergePoint;
    _sceneMode = parts.sceneMode;
    _chestDataSO = parts.chestDataSO;
}

void StageManager::Start() {
    GameSignal::Item::OnDragAnyItem.Add({this, &StageManager::OnDrag});
    // Before any tray's own drop handler, so the suggestion sees the drop before rows move.
    GameSignal::Item::OnDropAnyItem.Add({this, &StageManager::CheckSuggestBooster});
    EventManager::OnMerge.Add({this, &StageManager::OnMerge});
    EventManager::OnMergeAnyItem.Add({this, &StageManager::DisableSuggestBooster});
    if (auto* sfx = SFXManager::Instance()) sfx->PlayMusic(Configs::MUSIC_INDEX::GAME_PLAY);
    if (_sceneMode == Configs::SceneMode::GAME) LoadLevel();
}

// The signals are static, so a handler left in one would be called on a destroyed manager. Every
// pair added in Start is removed here.
void StageManager::OnDestroy() {
    Singleton<StageManager>::OnDestroy();
    GameSignal::Item::OnDragAnyItem.Remove({this, &StageManager::OnDrag});
    GameSignal::Item::OnDropAnyItem.Remove({this, &StageManager::CheckSuggestBooster});
    EventManager::OnMerge.Remove({this, &StageManager::OnMerge});
    EventManager::OnMergeAnyItem.Remove({this, &StageManager::DisableSuggestBooster});
    Tweens::Kill(this);
}

// The state is stored before the event goes out, so a listener that asks State() already gets the
// new one.
void StageManager::SetState(Configs::GameState state) {
    _state = state;
    EventManager::EmitEvent(EventManager::EVENT_TYPE::GAME_STATE, static_cast<int>(state));
}

// ---- Level and stage

void StageManager::LoadLevel() {
    const int count = _stageContainerSo ? _stageContainerSo->Count() : 0;
    if (count == 0) {
        LogError("no level to load");
        return;
    }
    // A broken level file counts as passed, so the level numbers keep matching the list.
    for (int attempt = 0; attempt < count; ++attempt) {
        // The level number wraps round the list: with 50 levels, number 52 plays index 2. Each
        // broken entry raises the saved number by one, and at most one try per entry is made.
        const int index = UserData::CurrentLevel() % count;
        if (const StageDataSO* stage = _stageContainerSo->Stage(index)) {
            _stageDataSo = stage;
            SpawnStage();
            return;
        }
        UserData::SetCurrentLevel(UserData::CurrentLevel() + 1);
    }
    LogError("every level of the list is broken");
}

void StageManager::SpawnStageByData(const StageDataSO* stage) {
    _stageDataSo = stage;
    SpawnStage();
}

void StageManager::SpawnStage() {
    if (!_stageDataSo) {
        LogError("no level to spawn");
        return;
    }
    // The old clock and board go first, so that neither can touch the counters reset below.
    StopCountDown();
    ClearStage();
    if (auto* shippers = ShipperManager::Instance())
        shippers->ResetForStage(_stageDataSo->Config.ShipperData);
    InitTime();
    // Must be zero before the trays spawn, because TrayController::Init adds each skewer to these
    // totals and to _remainingSkewers.
    _totalItem = _totalItemRaw = _stepCount = _mergingItems = 0;
    _playStarted = false;
    _remainingSkewers.clear();
    // One mix is shared by the whole stage, so a raw id becomes the same kind on every tray.
    _itemMixSet = GetMixItem();

    // k counts enabled trays only, so a disabled one leaves no gap in the pop-in rhythm.
    int k = 0;
    for (const TrayData& data : _stageDataSo->Config.TrayData)
        if (!data.Disable) SpawnTray(data, k++);
    // The display comes after the trays, since _totalItemRaw is complete only once they have all
    // initialised.
    if (auto* display = GameplayUIManager::Instance()) {
        display->UpdateStageText(UserData::CurrentLevel());
        display->UpdateItemProgress(0, _totalItemRaw);
        display->DisableWarningEffect();
        display->SetTimerShown(IsTimeLimited());
    }

    _randomEffect = StartRoutine(ActiveRandomEffect());
    DisableSuggestBooster();
    SetState(Configs::GameState::PLAYING);
    CommonData::SetIsLoseLastTime(true);
    EventManager::EmitEvent(EventManager::EVENT_TYPE::SPAWN_STAGE);
    LogStart();
}

void StageManager::SpawnTray(const TrayData& data, int k) {
    // A type that is neither Single nor Triple gets the double tray.
    const Template& build = data.Type == TrayType::Single   ? _traySingle
                            : data.Type == TrayType::Triple ? _trayTriple
                                                            : _trayDouble;
    if (!build) {
        LogError("no tray template for tray type {}", static_cast<int>(data.Type));
        return;
    }
    GameObject* object = Engine::Current().Instantiate(build, &GetTransform());
    Transform& t = object->GetTransform();
    // Placed before Init, which puts dishes and skewers at the world positions of the tray's
    // points.
    t.SetPosition(data.WorldPosition);
    t.SetRotation(0);
    auto* tray = object->GetComponent<TrayController>();
    if (tray) tray->Init(data, _itemMixSet);
    // Skewers are placed at full size, then the whole tray pops in.
    t.SetLocalScale({0, 0, 0});
    // All trays start together and finish in turn: k = 0 takes 0.25 s, k = 5 takes 0.25 + 0.05 * 5
    // = 0.5 s.
    Tween::DoScale(t, 1, TRAY_POP_TIME + TRAY_POP_STEP * static_cast<float>(k))
        .SetEase(Ease::OutBack);
    object->SetName(fmt::format("Tray ${0}", k));
    if (tray) _trays.emplace_back(tray);
}

void StageManager::ClearStage() {
    // The child list is read again on each pass, so the loop relies on Destroy detaching the child
    // at once. Everything under this transform goes, not only what _trays lists.
    Transform& t = GetTransform();
    while (!t.Children().empty()) Engine::Current().Destroy(&t.Children().back()->Owner());
    _trays.clear();
    StopRoutine(_randomEffect);
    _randomEffect = {};
}

void StageManager::InitTime() {
    if (!IsTimeLimited()) return;
    _totalTime = GetLimitTime();
    if (auto* display = GameplayUIManager::Instance()) display->UpdateTimerText(_totalTime);
}

bool StageManager::IsTimeLimited() const {
    return _stageDataSo && _stageDataSo->Config.LimitData.Type == LimitType::Time;
}

int StageManager::GetLimitTime() const {
    if (!_stageDataSo) return 0;
    // Loaded levels are in range already; a level built in code is clamped before the cast.
    const float limit = _stageDataSo->Config.LimitData.LimitValue;
    // Below the maximum a fraction is dropped, so 90.5 gives 90. Zero, a negative limit or NaN
    // fails the comparison and gives 0.
    return limit > 0 ? static_cast<int>(std::min(limit, float(LevelLimits::MAX_SECONDS))) : 0;
}

// Draws without putting back: each id takes a random member of the pool, which is then removed, so
// the result is a permutation of the set. With {3, 5, 8} and draws at 2, 0 and 0, 3 becomes 8, 5
// becomes 3 and 8 becomes 5. The pool starts as large as the set, so no draw meets an empty one.
// Outside GAME mode each id stays itself.
std::shared_ptr<ItemMixSet> StageManager::GetMixItem() const {
    auto mix = std::make_shared<ItemMixSet>();
    if (!_stageDataSo) return mix;
    const auto& itemSet = _stageDataSo->Config.ItemSet;
    std::vector<int> pool = itemSet;
    for (int id : itemSet) {
        const int i = Rng().Below(static_cast<int>(pool.size()));
        (*mix)[id] = _sceneMode == Configs::SceneMode::GAME ? pool[i] : id;
        pool.erase(pool.begin() + i);
    }
    return mix;
}

// The reverse of the mix, by linear search; -1 when no raw id maps to the kind.
int StageManager::GetRawId(int mixId) const {
    for (const auto& [raw, kind] : *_itemMixSet)
        if (kind == mixId) return raw;
    return -1;
}

void StageManager::AddRemainingSkewer(int kind) {
    for (auto& [k, count] : _remainingSkewers)
        if (k == kind) {
            ++count;
            return;
        }
    _remainingSkewers.emplace_back(kind, 1);
}

std::vector<int> StageManager::GetSkewerIdFirstLayer() const {
    std::vector<int> kinds;
    for (const auto& tray : _trays) {
        if (!tray) continue;
        for (const ItemController* item : tray->GetItemOnTray(false))
            if (item && std::find(kinds.begin(), kinds.end(), item->ID()) == kinds.end())
                kinds.push_back(item->ID());
    }
    return kinds;
}

// A kind that was never counted gives 0, just like one that is used up.
int StageManager::RemainingOf(int kind) const {
    for (const auto& [k, count] : _remainingSkewers)
        if (k == kind) return count;
    return 0;
}

// The dish arrives at 0.35 s, plays its effect at 0.45 s, turns back at 0.85 s and is destroyed at
// 1.2 s. It has no parent, so ClearStage does not remove it; its own sequence does.
Transform* StageManager::AddDishMerge() {
    if (!_dishMerge) return nullptr;
    GameObject* dish = Engine::Current().Instantiate(_dishMerge);
    Transform& t = dish->GetTransform();
    const Vec3 start = _mergePoint + Configs::DISH_MERGE_START_OFFSET;
    t.SetPosition(start);
    t.SetRotation(0);
    // The callbacks run later, when the dish may be gone, so they hold checked references instead
    // of raw pointers.
    Ref<GameObject> ref(dish);
    Ref<DishMergeController> controller(dish->GetComponent<DishMergeController>());
    Sequence::Create()
        .Append(Tween::DoMove(t, _mergePoint, DISH_IN_TIME))
        .AppendInterval(DISH_WAIT_TIME)
        .AppendCallback([controller] {
            if (controller) controller->ActiveEffect();
        })
        .AppendInterval(DISH_EFFECT_TIME)
        .Append(Tween::DoMove(t, start, DISH_IN_TIME))
        .AppendCallback([ref] {
            if (ref) Engine::Current().Destroy(ref.Get());
        })
        .SetLink(dish);
    return &t;
}

Routine StageManager::ActiveRandomEffect() {
    float wait = Rng().Range(SMOKE_MIN_WAIT, SMOKE_MAX_WAIT);
    co_await Wait::Seconds(wait);
    // Kept outside the loop only to reuse its storage. Its pointers may be stale after a wait, so
    // it is cleared and refilled before use.
    std::vector<ItemController*> standing;
    while (true) {
        standing.clear();
        for (const auto& tray : _trays)
            if (tray) tray->AppendItemsOnTray(standing);
        std::erase_if(standing, [](const ItemController* item) { return item->IsMerged(); });
        if (!standing.empty()) {
            standing[Rng().Below(static_cast<int>(standing.size()))]->PlaySmoke();
            wait = Rng().Range(SMOKE_MIN_WAIT, SMOKE_MAX_WAIT);
        }
        // When no skewer stands on the board, the previous wait is used again.
        co_await Wait::Seconds(wait);
    }
}

// The stored level number counts from zero, so level 0 is reported as 1. The first event goes out
// on every spawn, the second only the first time a level is started.
void StageManager::LogStart() {
    const int level = UserData::CurrentLevel() + 1;
    Track(fmt::format("start_level_{0}", level));
    if (CommonData::IsStartLevelBefore(level)) return;
    CommonData::SaveStartLevel(level);
    Track(fmt::format("GD_Start_level_{0}", level));
}

// ---- Countdown

// A pick-up also restarts a customer's clock that the time booster stopped, on every level.
void StageManager::OnDrag() {
    _playStarted = true;
    // Only a stopped clock is started, so later pick-ups do not restart the second in progress.
    if (IsTimeLimited() && !_timerActive) ActiveCountDown();
    if (auto* shippers = ShipperManager::Instance()) shippers->ActiveShipperCountDown();
}

void StageManager::ActiveCountDown() {
    // Stopping the earlier routine keeps two from running at once and taking two seconds per
    // second. The flag is set before the new one starts, so a routine that ends at once can clear
    // it for good.
    StopRoutine(_countdown);
    _timerActive = true;
    _countdown = StartRoutine(CountDown());
}

// The clock shows the new time at once, not at the next tick.
void StageManager::AddTimer(int value) {
    _totalTime += value;
    ShowTime();
    if (!_timerActive) ActiveCountDown();
}

void StageManager::ShowTime() {
    auto* display = GameplayUIManager::Instance();
    if (!display) return;
    display->UpdateTimerText(_totalTime);
    if (_totalTime < GameplayUIManager::WARNING_SECONDS)
        display->ActiveWarningEffect();
    else
        display->DisableWarningEffect();
}

// Leaves _totalTime alone, so a later start goes on from the time that was left.
void StageManager::StopCountDown() {
    StopRoutine(_countdown);
    _countdown = {};
    _timerActive = false;
}

// Time is checked before each wait: from 2, the display shows 1, then 0, and Lose follows in the
// same step as the 0.
Routine StageManager::CountDown() {
    while (true) {
        if (_totalTime <= 0) {
            // Cleared before Lose, which would otherwise call StopCountDown on the very routine it
            // is running in.
            _timerActive = false;
            Lose(false);
            co_return;
        }
        co_await Wait::Seconds(1);
        auto* ui = UIManager::Instance();
        // Pause and popup are looked at only when a second ends, and then that whole second is
        // free. A popup opened and closed within one second saves no time.
        if (_pauseCountdown || (ui && ui->IsShowingPopup())) continue;
        _totalTime -= 1;
        ShowTime();
    }
}
