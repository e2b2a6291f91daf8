#include "game/progression/HeartManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Configs.h"
#include "game/progression/CommonData.h"
#include "game/progression/PlayerClock.h"
#include "game/progression/Wealth.h"
#include "platform/store/KeyValueStore.h"
#include "platform/time/WallClock.h"

using namespace engine;

bool HeartManager::IsActiveProgress() {
    return static_cast<bool>(_checker);
}

bool HeartManager::CheckHeart() {
    const int hearts = CommonData::Heart();
    if (hearts >= Configs::HEART_MAX()) return false;
    const std::vector<Ticks> times = CommonData::HeartTime();
    if (times.empty() || PlayerClock::NowUtc() < times.front()) return false;
    CommonData::ReturnHeart();
    return true;
}

// Whole minutes, not the minutes of the hour: a time an hour or more away (the clock was set
// back) still reads as the wait it is. A time already due shows 00:00 until the next check.
std::string HeartManager::HeartTimeText() {
    const std::vector<Ticks> times = CommonData::HeartTime();
    if (times.empty()) return "Max";
    const Ticks left = std::max<Ticks>(0, times.front() - PlayerClock::NowUtc());
    const Ticks seconds = left / kTicksPerSecond;
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void HeartManager::Awake() {
    SingletonDontDestroy<HeartManager>::Awake();
    if (Instance() == this) SettleAtStart();
}

void HeartManager::SettleAtStart() {
    engine::StoreTransaction together;
    PlayerClock::ConvertLocalInstants();
    Wealth::SettleLevelLeftUnfinished();
}

void HeartManager::Start() {
    if (IsActiveProgress()) return;
    _checker = this;
    StartRoutine(CheckLoop());
}

Routine HeartManager::CheckLoop() {
    while (true) {
        CheckHeart();
        co_await Wait::RealSeconds(CHECK_INTERVAL);
    }
}
