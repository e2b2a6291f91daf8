// The four boosters of StageManager: the forced merge, the regroup, the time reset and the tray
// pick.
#include <algorithm>

#include "core/AppMainThread.h"
#include "core/EventManager.h"
#include "game/board/DragItemController.h"
#include "game/board/ItemController.h"
#include "game/board/StageManager.h"
#include "game/progression/BoosterData.h"
#include "game/shell/SFXManager.h"
#include "game/shell/popup/UIManager.h"
#include "game/stage/BoosterDataSO.h"
#include "game/stage/BoosterUIManager.h"
#include "game/stage/GameplayUIManager.h"
#include "game/stage/ShipperManager.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/tween/Tween.h"

using namespace engine;

namespace {

constexpr float GROW_TIME = 0.25f;
constexpr float FLIGHT_TIME = 0.5f;
constexpr float MERGE_ROTATION = -45;
constexpr float REGROUP_SCALE_TIME = 0.25f;
// Equals the shrink plus the grow, 0.25 + 0.25, so the merge check comes when the skewers are back
// at full size. Change it together with REGROUP_SCALE_TIME.
constexpr float REGROUP_MERGE_WAIT = 0.5f;
constexpr float TUT_POP_TIME = 0.25f;

using Type = EventManager::EVENT_TYPE;

// Indexed by booster number minus one, so the order must follow the numbers 1 to 4.
constexpr Type BOOSTER_EVENTS[] = {Type::ACTIVE_BOOSTER1, Type::ACTIVE_BOOSTER2,
                                   Type::ACTIVE_BOOSTER3, Type::ACTIVE_BOOSTER4};

// A tray's skewers in its slots that a booster may move: none while the tray's own merge waits,
// nor under a closed advert lid, where the player can neither see nor pick them.
std::vector<ItemController*> MovableItems(const TrayController& tray) {
    if (tray.IsMergePending() || tray.IsBlockAds()) return {};
    std::vector<ItemController*> items = tray.GetItemOnTray(false);
    std::erase_if(items, [](const ItemController* item) { return item->IsMerged(); });
    return items;
}

}  // namespace

void StageManager::SetBoosterParts(const BoosterDataSO* boosterData, GameObject* tutBooster4,
                                   GameObject* tutBooster4First) {
    _boosterDataSO = boosterData;
    _tutBooster4 = tutBooster4;
    _tutBooster4First = tutBooster4First;
}

// ---- Guards and stock

bool StageManager::BoosterReady(int booster) {
    // Outside play the answer is a plain no; the purchase popup appears only when the stock is
    // what is lacking. Nothing is spent here.
    if (_state != Configs::GameState::PLAYING) return false;
    if (BoosterStock(booster) > 0) return true;
    if (auto* bar = BoosterUIManager::Instance())
        bar->ShowPopupBoosterPurchase(booster);
    else
        LogWarning("no booster bar to sell booster {}", booster);
    return false;
}

// The stock and the daily tasks counting the use are one change.
void StageManager::SpendBooster(int booster) {
    // Stays open until the function returns, so the stock write and both events fall inside it.
    engine::StoreTransaction together;
    SetBoosterStock(booster, std::max(0, BoosterStock(booster) - 1));
    EventManager::EmitEvent(BOOSTER_EVENTS[booster - 1]);
    EventManager::EmitEvent(Type::ACTIVE_ANY_BOOSTER);
}

// ---- Booster 1: the forced merge

void StageManager::ActiveBooster1() {
    if (!BoosterReady(1)) return;
    TrayController* tray = GetFirstTrayForceMerge();
    // The stock is spent only after the merge has gone through, so a board without a triple costs
    // nothing.
    if (!tray || !ForceMergeSimilarItems(tray, FirstForceMergeItem(*tray))) return;
    SpendBooster(1);
}

TrayController* StageManager::GetFirstTrayForceMerge() const {
    for (const auto& ref : _trays)
        if (TrayController* tray = ref.Get(); tray && FirstForceMergeItem(*tray)) return tray;
    return nullptr;
}

// Two partners plus the skewer itself make the triple. The null returned when there is none is
// accepted by ForceMergeSimilarItems, which then refuses.
ItemController* StageManager::FirstForceMergeItem(const TrayController& tray) const {
    for (ItemController* item : MovableItems(tray))
        if (ForceMergePartners(&tray, item).size() >= 2) return item;
    return nullptr;
}

// Gathers the matching places of all trays, then keeps the two nearest the front. Fewer than two
// in the result means that no merge is possible.
std::vector<StageManager::ForceMergePlace> StageManager::ForceMergePartners(
    const TrayController* trayTarget, const ItemController* itemTarget) const {
    std::vector<ForceMergePlace> places;
    for (const auto& ref : _trays) {
        TrayController* tray = ref.Get();
        if (!tray) continue;
        for (const auto& [row, index] : tray->GetRowAndIndexSimilarItems(itemTarget, trayTarget)) {
            // The skewers of a waiting tray merge are spoken for.
            if (tray->IsMergePending() && row == tray->CurrentRow()) continue;
            places.push_back({tray, row, index});
        }
    }
    // A locked tray reports its first row as row -1: it is row 0 of its own rows.
    std::stable_sort(places.begin(), places.end(), [](const auto& a, const auto& b) {
        // Rows 2, -1, 0 compare as 2, 0, 0, so the last two are kept. The sort is stable, so
        // places of equal depth stay in tray order.
        return std::max(a.row, 0) < std::max(b.row, 0);
    });
    if (places.size() > 2) places.resize(2);
    return places;
}

// Shared by boosters 1 and 4. Every refusal comes before the first change, so a false result
// leaves the board as it was.
bool StageManager::ForceMergeSimilarItems(TrayController* trayTarget, ItemController* itemTarget) {
    if (!trayTarget || !itemTarget || itemTarget->IsMerged() || trayTarget->IsMergePending())
        return false;
    const std::vector<ForceMergePlace> partners = ForceMergePartners(trayTarget, itemTarget);
    if (partners.size() < 2) return false;

    std::vector<ItemController*> items{itemTarget};
    // Holds each tray once, even when it gives up two or three skewers, so its row advances at
    // most once below.
    std::vector<TrayController*> touched{trayTarget};
    for (const ForceMergePlace& place : partners) {
        ItemController* partner = place.tray->GetItemForceMerge(place.row, place.index);
        if (!partner) LogError("tray has no skewer at row {}, slot {}", place.row, place.index);
        // A null partner still takes its place in the list. The flight loop skips it, and the
        // remaining skewers keep their own merge points.
        items.push_back(partner);
        if (std::find(touched.begin(), touched.end(), place.tray) == touched.end())
            touched.push_back(place.tray);
    }
    const int kind = itemTarget->ID();
    OnMergeStarted(3);

    // The dish is optional: without it the skewers still fly to the merge point but are not
    // attached to anything.
    Ref<GameObject> dish;
    if (Transform* dishTransform = AddDishMerge()) dish = &dishTransform->Owner();
    for (size_t n = 0; n < items.size() && n < Configs::MERGE_POINTS.size(); ++n) {
        ItemController* item = items[n];
        if (!item) continue;
        item->SetIsMerged(true);
        item->SetBlockDrag(true);
        // Stops what still plays on the skewer, which would otherwise pull against the flight
        // tweens started below.
        Tweens::Kill(&item->GetGameObject());
        Transform& t = item->GetTransform();
        // Detached from its slot, the skewer no longer follows the tray while it flies.
        t.SetParent(nullptr);
        Tween::DoScale(t, 1, GROW_TIME);
        Tween::DoRotate(t, MERGE_ROTATION, FLIGHT_TIME);
        // The callback fires half a second later, when the skewer or the dish may be gone, so it
        // holds references it can test instead of raw pointers.
        Ref<GameObject> skewer(&item->GetGameObject());
        Tween::DoMove(t, _mergePoint + Configs::MERGE_POINTS[n], FLIGHT_TIME)
            .SetEase(Ease::OutSine)
            .OnComplete([skewer, dish] {
                if (skewer && dish) skewer->GetTransform().SetParent(&dish->GetTransform());
            });
        // The target skewer gets order 1 and its partners 2 and 3, so later ones are drawn on top.
        item->SetBodyOrder(static_cast<int>(n) + 1);
    }
    // Must follow the loop above: a tray is judged only once all the skewers it gave up have been
    // detached.
    for (TrayController* tray : touched)
        if (tray->IsFullEmptyItem()) tray->NextRow();
    if (auto* sfx = SFXManager::Instance()) sfx->PlaySound(Configs::SOUND_INDEX::MERGE, 1);
    EventManager::EmitEvent(Type::MERGE, kind);
    EventManager::EmitEvent(Type::MERGE_ANY_ITEM);
    return true;
}

// ---- Booster 2: the regroup

void StageManager::ActiveBooster2() {
    if (!BoosterReady(2)) return;
    ShuffleFirstRow();
    SpendBooster(2);
}

void StageManager::ShuffleFirstRow() {
    // Filled in step with items, so slot k is where item k hangs now. Only occupied slots are
    // recorded, so empty ones stay empty.
    std::vector<Ref<GameObject>> slots;
    std::vector<ItemController*> items;
    for (const auto& ref : _trays) {
        if (!ref) continue;
        for (ItemController* item : MovableItems(*ref)) {
            slots.emplace_back(&item->GetTransform().Parent()->Owner());
            items.push_back(item);
        }
    }
    // Only the skewers are sorted, not the slots, so like kinds end up side by side in tray order.
    // Kinds 3, 1, 3 and 1, 2, 1 on two full trays become 1, 1, 1 and 2, 3, 3.
    std::stable_sort(
        items.begin(), items.end(),
        [](const ItemController* a, const ItemController* b) { return a->ID() < b->ID(); });
    for (size_t k = 0; k < items.size(); ++k) {
        ItemController* item = items[k];
        GameObject* slot = slots[k].Get();
        if (!slot) continue;
        // The reseat takes over from a drop or a hint still playing on the skewer.
        Tweens::Kill(&item->GetGameObject());
        Transform& t = item->GetTransform();
        t.SetRotation(0);
        t.SetParent(&slot->GetTransform());
        Ref<Collider2D> collider(item->Collider());
        // Off until the skewer has grown back, so it cannot be touched halfway through the reseat.
        if (collider) collider->SetEnabled(false);
        Ref<GameObject> skewer(&item->GetGameObject());
        // The parent has changed already, but the move to the slot's centre waits until the skewer
        // has shrunk to nothing, which hides the jump.
        Sequence::Create()
            .Append(Tween::DoScale(t, 0, REGROUP_SCALE_TIME).SetEase(Ease::InBack))
            .AppendCallback([skewer] {
                if (skewer) skewer->GetTransform().SetLocalPosition({0, 0, 0});
            })
            .Append(Tween::DoScale(t, 1, REGROUP_SCALE_TIME).SetEase(Ease::OutBack))
            .AppendCallback([collider] {
                if (collider) collider->SetEnabled(true);
            })
            .SetLink(&item->GetGameObject());
    }
    // Regrouping can complete triples on several trays, so all are checked. Trays whose own merge
    // has begun during the wait are left alone.
    AppMainThread::Instance()->AddDelayAction(REGROUP_MERGE_WAIT, this, [this] {
        for (const auto& ref : _trays)
            if (TrayController* tray = ref.Get();
                tray && !tray->IsMergePending() && tray->IsMergeAvailable())
                tray->Merge();
    });
}

// ---- Booster 3: the time reset

void StageManager::ActiveBooster3() {
    if (!BoosterReady(3)) return;
    // Without a level clock there is no time to put back: the popup would show a stale time.
    if (!IsTimeLimited()) return;
    // This method stops the clocks and starts the effect; the time itself is written by ResetTime.
    if (_timerActive) StopCountDown();
    if (auto* shippers = ShipperManager::Instance()) shippers->StopCountDown();
    if (auto* ui = UIManager::Instance()) ui->ShowBooster3Effect();
    SpendBooster(3);
}

// A level without a time limit keeps its time as it is.
void StageManager::ResetTime() {
    if (!IsTimeLimited()) return;
    // Puts back the full limit instead of adding to what is left: with a limit of 180 and 20
    // remaining, the result is 180.
    _totalTime = GetLimitTime();
    if (auto* display = GameplayUIManager::Instance()) {
        display->UpdateTimerText(_totalTime);
        display->AddTimeEffect();
    }
}

// ---- Booster 4: the tray pick

void StageManager::ActiveBooster4() {
    if (!BoosterReady(4)) return;
    auto* drag = DragItemController::Instance();
    if (!drag) return;
    // Works as a toggle: a second call while the pick is armed disarms it and hides the tutorial.
    // No stock is spent here.
    const bool armed = !drag->CheckTrayMode();
    drag->ActiveCheckTrayMode(armed);
    if (GameObject* first = _tutBooster4First.Get()) first->SetActive(false);
    GameObject* tut = _tutBooster4.Get();
    if (!tut) return;
    tut->SetActive(armed);
    if (!armed) return;
    Transform& t = tut->GetTransform();
    // Starts from zero so that the pop plays in full each time the pick is armed.
    t.SetLocalScale({0, 0, 0});
    Tween::DoScale(t, 1, TUT_POP_TIME).SetEase(Ease::OutBack).SetUpdate(true);
}

void StageManager::DisableTutBooster4() {
    if (GameObject* tut = _tutBooster4.Get()) tut->SetActive(false);
}

bool StageManager::ForceMergeTray(TrayController* tray) {
    if (!tray) return false;
    // The list is taken once, so skewers that a row change brings forward are not tried. One merge
    // can use up later entries as partners, which is why each is tested again before its turn.
    std::vector<Ref<ItemController>> items;
    for (ItemController* item : MovableItems(*tray)) items.emplace_back(item);
    bool merged = false;
    // The merge call stands left of the "or", so it still runs for the remaining skewers after one
    // has succeeded.
    for (const Ref<ItemController>& item : items)
        if (item && !item->IsMerged()) merged = ForceMergeSimilarItems(tray, item.Get()) || merged;
    return merged;
}
