/*
 * Keeps the heart count, the return times of missing hearts and a few level flags in the key-value
 * store. Nothing is held in memory, so a getter reads the store afresh. SetHeart and ReturnHeart
 * change the count and the times inside one transaction and emit HEART_CHANGE after its scope
 * ends, so a listener reads both already in step.
 */
#include "game/progression/CommonData.h"

#include <algorithm>
#include <string>

#include "core/Configs.h"
#include "core/EventManager.h"
#include "core/Utils.h"
#include "game/progression/GameUtils.h"
#include "game/progression/PlayerClock.h"
#include "game/progression/StoredJson.h"
#include "platform/store/KeyValueStore.h"

namespace {
constexpr std::string_view kHeart = "heart";
constexpr std::string_view kHeartTime = "heart_time_key";
constexpr std::string_view kIsLoseLastTime = "is_lose_last_time";
constexpr std::string_view kJustWin = "just_win";
constexpr std::string_view kStartLevel = "gd_start_level";
constexpr std::string_view kLoseLevel = "gd_lose_level";

// The stored form of the heart times: {"HeartTime": [ticks, ...]}.
struct HeartTimeRecord {
    std::vector<engine::Ticks> HeartTime;
};
void to_json(StoredJson::Json& j, const HeartTimeRecord& v) {
    j = StoredJson::Json{{"HeartTime", v.HeartTime}};
}
void from_json(const StoredJson::Json& j, HeartTimeRecord& v) {
    StoredJson::ReadField(j, "HeartTime", v.HeartTime);
}

// Prefix and number joined without a separator: level 12 gives "gd_start_level12".
std::string LevelKey(std::string_view prefix, int level) {
    return std::string(prefix) + std::to_string(level);
}

bool ReadsPositive(std::string_view key) {
    return engine::Store().GetInt(key, 0) > 0;
}
}  // namespace

int CommonData::Heart() {
    return engine::Store().GetInt(kHeart, Configs::HEART_MAX());
}

// The count and the return times are one change: a kill between them would leave a time for a
// heart never lost, or a lost heart that never comes back.
void CommonData::SetHeart(int v) {
    v = std::max(0, v);
    {
        engine::StoreTransaction transaction;
        // Read before the new count is written, since both branches measure the change from the
        // old one.
        const int c = Heart();
        if (v < Configs::HEART_MAX() && v < c) {
            // Hearts above the capacity come back by no timer, so only those lost below it count.
            const int lostBelowCapacity = std::min(c, Configs::HEART_MAX()) - v;
            // With a capacity of 5, going from 7 to 3 adds min(7, 5) - 3 = 2 times; going from 7
            // to 6 adds none.
            for (int i = 0; i < lostBelowCapacity; ++i) AddHeartTime();
        } else if (v > c) {
            // Gains beyond the listed times are harmless: RemoveLastHeartTime does nothing on an
            // empty list.
            for (int i = 0; i < v - c; ++i) RemoveLastHeartTime();
        }
        engine::Store().SetInt(kHeart, v);
    }
    EventManager::EmitEvent(EventManager::EVENT_TYPE::HEART_CHANGE);
}

void CommonData::ReturnHeart() {
    {
        engine::StoreTransaction transaction;
        RemoveHeartTime();
        // The count rises even when no time was listed and is not held to HEART_MAX(), so the
        // caller decides that a heart is due.
        engine::Store().SetInt(kHeart, GameUtils::SaturatingAdd(Heart(), 1));
        PlayerClock::RememberNow();
    }
    EventManager::EmitEvent(EventManager::EVENT_TYPE::HEART_CHANGE);
}

std::vector<engine::Ticks> CommonData::HeartTime() {
    auto record = StoredJson::Read<HeartTimeRecord>(kHeartTime);
    return record ? std::move(record->HeartTime) : std::vector<engine::Ticks>{};
}

// Stores the list unsorted and unchecked. It must come oldest first, because AddHeartTime builds
// on the last entry and RemoveHeartTime takes the first.
void CommonData::StoreHeartTime(const std::vector<engine::Ticks>& times) {
    StoredJson::Write(kHeartTime, HeartTimeRecord{times});
}

void CommonData::AddHeartTime() {
    std::vector<engine::Ticks> times = HeartTime();
    // Hearts return one after another, not together: two lost at 12:00 with an empty list come
    // back at 12:30 and 13:00.
    const engine::Ticks from = times.empty() ? PlayerClock::NowUtc() : times.back();
    times.push_back(from + Configs::RESET_TIME_HEART * engine::kTicksPerMinute);
    StoreHeartTime(times);
}

void CommonData::RemoveHeartTime() {
    std::vector<engine::Ticks> times = HeartTime();
    if (times.empty()) return;
    times.erase(times.begin());
    StoreHeartTime(times);
}

void CommonData::RemoveLastHeartTime() {
    std::vector<engine::Ticks> times = HeartTime();
    if (times.empty()) return;
    times.pop_back();
    StoreHeartTime(times);
}

bool CommonData::IsLoseLastTime() {
    return ReadsPositive(kIsLoseLastTime);
}
void CommonData::SetIsLoseLastTime(bool value) {
    engine::Store().SetInt(kIsLoseLastTime, Utils::BoolToInt(value));
}

int CommonData::UpperLimitAmount() {
    return engine::Store().GetInt(Configs::UPPER_LIMIT_AMOUNT_KEY, 0);
}
void CommonData::SetUpperLimitAmount(int value) {
    engine::Store().SetInt(Configs::UPPER_LIMIT_AMOUNT_KEY, value);
}

bool CommonData::JustWin() {
    return ReadsPositive(kJustWin);
}
void CommonData::SetJustWin(bool value) {
    engine::Store().SetInt(kJustWin, Utils::BoolToInt(value));
}

// Only the key's presence counts, not its value; the 1 that SaveStartLevel writes is just a
// marker.
bool CommonData::IsStartLevelBefore(int level) {
    return engine::Store().HasKey(LevelKey(kStartLevel, level));
}
void CommonData::SaveStartLevel(int level) {
    engine::Store().SetInt(LevelKey(kStartLevel, level), 1);
}

bool CommonData::IsLoseLevelBefore(int level) {
    return engine::Store().HasKey(LevelKey(kLoseLevel, level));
}
void CommonData::SaveLoseLevel(int level) {
    engine::Store().SetInt(LevelKey(kLoseLevel, level), 1);
}
