// The idle hint and the booster suggestions of StageManager.
#include <algorithm>

#include "game/board/ItemController.h"
#include "game/board/StageManager.h"
#include "game/progression/UserData.h"
#include "game/stage/BoosterDataSO.h"
#include "game/stage/BoosterUIManager.h"

using namespace engine;

// Groups the pickable skewers by kind, in the order the kinds are first met, and shakes three of
// the first group that fits. The old lists are dropped without stopping their animations, so
// StopHint has to run before a new hint.
void StageManager::ActiveHint() {
    _itemsHint.clear();
    _itemsMatch.clear();
    for (const auto& ref : _trays) {
        const TrayController* tray = ref.Get();
        // A tray merge under way is no triple left to find; skewers under a closed advert lid
        // cannot be picked.
        if (!tray || tray->IsMergePending() || tray->IsBlockAds()) continue;
        for (ItemController* item : tray->GetItemOnTray(false)) {
            if (item->IsMerged()) continue;
            _itemsHint.emplace_back(item);
            auto kind =
                std::find_if(_itemsMatch.begin(), _itemsMatch.end(),
                             [item](const auto& entry) { return entry.first == item->ID(); });
            if (kind == _itemsMatch.end()) kind = _itemsMatch.insert(kind, {item->ID(), {}});
            kind->second.emplace_back(item);
        }
    }
    for (const auto& [kind, items] : _itemsMatch) {
        // Groups of 3 or 6 qualify, while 4 or 5 are passed over. A group is created along with
        // its first skewer, so it is never empty and three entries are sure to exist here.
        if (items.size() % 3 != 0) continue;
        for (size_t k = 0; k < 3; ++k) items[k]->ActiveVibrateHint(true);
        return;
    }
}

void StageManager::StopHint() {
    // Goes over every skewer gathered, not just the three shaking; those destroyed since are
    // skipped.
    for (const Ref<ItemController>& item : _itemsHint)
        if (item) item->ActiveVibrateHint(false);
    _itemsHint.clear();
    _itemsMatch.clear();
}

bool StageManager::IsAnySlotEmpty() const {
    for (const auto& ref : _trays) {
        const TrayController* tray = ref.Get();
        if (!tray || tray->IsBlockAds() || tray->BlockSkewerId() >= 0) continue;
        // Passing true keeps empty slots in the list as null entries, which is what this test
        // looks for.
        for (const ItemController* item : tray->GetItemOnTray(true))
            if (!item) return true;
    }
    return false;
}

void StageManager::CheckSuggestBooster() {
    // A free slot still allows a move, so suggestions are hidden.
    if (IsAnySlotEmpty()) {
        DisableSuggestBooster();
        return;
    }
    if (!_boosterDataSO) return;
    for (int booster = 1; booster <= BoosterUIManager::BOOSTER_COUNT; ++booster) {
        // The lowest-numbered booster that is in stock and unlocked wins: stocks of 0, 2 and 1
        // suggest booster 2 if the level allows it.
        if (BoosterStock(booster) <= 0 ||
            UserData::CurrentLevel() < _boosterDataSO->Booster(booster).levelActive)
            continue;
        ShowSuggestBooster(booster, true);
        return;
    }
}

void StageManager::DisableSuggestBooster() {
    for (int booster = 1; booster <= BoosterUIManager::BOOSTER_COUNT; ++booster)
        ShowSuggestBooster(booster, false);
}

void StageManager::ShowSuggestBooster(int booster, bool isShow) const {
    if (auto* bar = BoosterUIManager::Instance()) bar->ShowSuggestBooster(booster, isShow);
}
