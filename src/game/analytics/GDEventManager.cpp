/*
 * Listens to gameplay events between Start and OnDestroy and reports a moment the first time it
 * happens. What has been reported is remembered in the key-value store, not in this object, so it
 * holds across runs. Handlers either claim a key and log when the claim succeeds, or keep a small
 * use count per booster and react to the second use. Beside them a routine counts the seconds of
 * the first run.
 */
#include "game/analytics/GDEventManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/EventManager.h"
#include "game/board/StageManager.h"
#include "game/progression/UserData.h"
#include "platform/store/KeyValueStore.h"
#include "services/SDKManager.h"

using Type = EventManager::EVENT_TYPE;

namespace {

// With no SDK manager present the event is dropped, not queued.
void Track(const std::string& event) {
    if (auto* sdk = HalvaneSDK::SDKManager::Instance()) sdk->AddTrackingEvent(event);
}

bool Has(std::string_view key) {
    return engine::Store().HasKey(key);
}

// Claims a one-shot key: true the first time, false once the key exists.
bool Claim(std::string_view key) {
    if (Has(key)) return false;
    UserData::SetUniqueKey(key);
    return true;
}

// Event names use the stored level plus one: a CurrentLevel() of 3 is reported as level 4.
int LevelShown() {
    return UserData::CurrentLevel() + 1;
}

}  // namespace

void GDEventManager::Start() {
    // The key is claimed before the routine starts and the seconds live only in memory, so a first
    // run that ends in minute 10 is not continued by the next one.
    if (Claim(FIRST_SESSION_COUNT_KEY)) StartRoutine(CountFirstSession());
    EventManager::AddEvent(Type::MERGE_ANY_ITEM, {this, &GDEventManager::OnMergeAnyItem});
    EventManager::AddEvent(Type::SPAWN_STAGE, {this, &GDEventManager::OnSpawnStage});
    EventManager::AddEvent(Type::SHIPPER_COMPLETE, {this, &GDEventManager::OnShipperComplete});
    EventManager::AddEvent(Type::ACTIVE_BOOSTER1, {this, &GDEventManager::OnActiveBooster1});
    EventManager::AddEvent(Type::ACTIVE_BOOSTER2, {this, &GDEventManager::OnActiveBooster2});
    EventManager::AddEvent(Type::ACTIVE_BOOSTER3, {this, &GDEventManager::OnActiveBooster3});
    EventManager::AddEvent(Type::ACTIVE_BOOSTER4, {this, &GDEventManager::OnActiveBooster4});
    EventManager::AddEvent(Type::REVIVE, {this, &GDEventManager::OnRevive});
}

void GDEventManager::OnDestroy() {
    // Every pair added in Start has to be removed here, since each carries a plain pointer to this
    // object.
    EventManager::RemoveEvent(Type::MERGE_ANY_ITEM, {this, &GDEventManager::OnMergeAnyItem});
    EventManager::RemoveEvent(Type::SPAWN_STAGE, {this, &GDEventManager::OnSpawnStage});
    EventManager::RemoveEvent(Type::SHIPPER_COMPLETE, {this, &GDEventManager::OnShipperComplete});
    EventManager::RemoveEvent(Type::ACTIVE_BOOSTER1, {this, &GDEventManager::OnActiveBooster1});
    EventManager::RemoveEvent(Type::ACTIVE_BOOSTER2, {this, &GDEventManager::OnActiveBooster2});
    EventManager::RemoveEvent(Type::ACTIVE_BOOSTER3, {this, &GDEventManager::OnActiveBooster3});
    EventManager::RemoveEvent(Type::ACTIVE_BOOSTER4, {this, &GDEventManager::OnActiveBooster4});
    EventManager::RemoveEvent(Type::REVIVE, {this, &GDEventManager::OnRevive});
}

// Minutes 1 to 60 of the first run's game time.
engine::Routine GDEventManager::CountFirstSession() {
    while (_sessionTime < LAST_PLAY_TIME_SECOND) {
        co_await engine::Wait::Seconds(1);
        ++_sessionTime;
        // Second 60 logs First_Play_time_1; second 3600 logs First_Play_time_60 and ends the loop.
        if (_sessionTime % 60 == 0) Track(fmt::format("First_Play_time_{0}", _sessionTime / 60));
    }
}

void GDEventManager::OnMergeAnyItem() {
    // The claim comes before the stage lookup, so a first merge without a stage logs step count 0
    // and uses up the key.
    if (!Claim(FIRST_MERGE_KEY)) return;
    const StageManager* stage = StageManager::Instance();
    Track(fmt::format("Learn_Correct_Place_{0}", stage ? stage->StepCount() : 0));
}

// Only the run that first claimed "firstSession" logs these, so a later run never does.
void GDEventManager::OnSpawnStage() {
    // The first call finds no key and raises the flag; later calls on this object find the key but
    // pass because of the flag.
    if (Has(FIRST_SESSION_KEY) && !_activeLog) return;
    _activeLog = true;
    UserData::SetUniqueKey(FIRST_SESSION_KEY);
    const int level = LevelShown();
    if (std::ranges::find(LEVEL_LOG, level) == LEVEL_LOG.end()) return;
    const std::string key = fmt::format("First_Play_level_{0}", level);
    if (Claim(key)) Track(key);
}

void GDEventManager::OnShipperComplete() {
    if (Claim(FIRST_SHIPPER_COMPLETE_KEY)) Track("Learn_Shipper");
}

void GDEventManager::OnActiveBooster1() {
    CountLearnedBooster(1, "Learn_Tool_Hint_Level_{0}");
}
void GDEventManager::OnActiveBooster2() {
    CountBooster(2);
}
void GDEventManager::OnActiveBooster3() {
    CountLearnedBooster(3, "Learn_Tool_Clock_Level_{0}");
}
void GDEventManager::OnActiveBooster4() {
    CountBooster(4);
}

void GDEventManager::CountLearnedBooster(int booster, std::string_view levelEvent) {
    // The index is not checked: booster must be 1 to 4.
    const std::string_view key = ACTIVE_BOOSTER_COUNT_KEYS[booster - 1];
    const int count = engine::Store().GetInt(key, 0);
    if (count <= 0) {
        engine::Store().SetInt(key, 1);
    } else if (count == 1) {
        engine::Store().SetInt(key, 2);
        // The pattern is a parameter, not a constant, so fmt needs runtime() to accept it; {0}
        // becomes the shown level.
        Track(fmt::format(fmt::runtime(levelEvent), LevelShown()));
        LogLearnUseTool();
    }
}

void GDEventManager::CountBooster(int booster) {
    const std::string_view key = ACTIVE_BOOSTER_COUNT_KEYS[booster - 1];
    const int count = engine::Store().GetInt(key, 0);
    // The count stays at 1 here, so each use from the second on reaches LogLearnUseTool, whose own
    // key lets a single event through.
    if (count <= 0)
        engine::Store().SetInt(key, 1);
    else if (count == 1)
        LogLearnUseTool();
}

void GDEventManager::LogLearnUseTool() {
    if (Claim(LEARN_USE_TOOL_KEY)) Track("Learn_Use_Tool");
}

void GDEventManager::OnRevive() {
    // The level is part of the key, so each level can log one revive.
    const std::string key = fmt::format("Continue_level_{0}", LevelShown());
    if (Claim(key)) Track(key);
}
