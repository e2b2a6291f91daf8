#include "game/shell/flow/StartUpManager.h"

#include "game/cosmetics/SkinDataSO.h"
#include "game/progression/DailyRewardClock.h"
#include "game/shell/flow/GameManager.h"
#include "platform/Engine.h"
#include "platform/store/KeyValueStore.h"

void StartUpManager::Awake() {
    engine::Time& time = engine::Engine::Current().GetTime();
    time.SetTargetFrameRate(GameManager::TARGET_FRAME_RATE);
    time.SetVSyncCount(0);
    UnlockDefaultSkin();
    // A first start stores yesterday as the last claim, so the first gift is ready at once, and
    // a clock set back is caught before any screen reads the calendar.
    Utils::CheckValidDailyReward();
}

void StartUpManager::UnlockDefaultSkin() {
    // Written again every start: one commit, one disk sync.
    engine::StoreTransaction together;
    for (const SkinDataSO* skin : skinsDefault) {
        if (!skin) continue;
        skin->HandleReward();
        engine::Store().SetInt(NotifyKey(*skin), 1);
    }
}

std::string StartUpManager::NotifyKey(const SkinDataSO& skin) {
    return skin.NotifyKey();
}
