/*
 * Typed access to the player's saved progress, settings and flags, with each getter and setter
 * going straight to the key-value store. No value is cached, so a read reflects the latest write,
 * whoever made it. The level is the one value checked against a range, on reading and on writing;
 * the others pass through with a default for a missing key.
 */
#include "game/progression/UserData.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "core/Utils.h"
#include "game/progression/StoredJson.h"
#include "platform/store/KeyValueStore.h"

namespace {
constexpr std::string_view kCurrentLevel = "CurrentLevel";
constexpr std::string_view kSessionCount = "SessionCount";
constexpr std::string_view kIsSound = "IsSound";
constexpr std::string_view kIsMusic = "IsMusic";
constexpr std::string_view kSkinSlotId = "SkinSlotId";

std::string SkinKey(Configs::SKIN_SLOT slot) {
    // The slot name is part of the key, so each slot keeps its own selection.
    return fmt::format("{0}_{1}", kSkinSlotId, Configs::SkinSlotName(slot));
}
}  // namespace

int UserData::CurrentLevel() {
    const int level = engine::Store().GetInt(kCurrentLevel, 0);
    if (level >= 0 && level <= MAX_LEVEL) return level;
    // For a stored -3, the text "-3" goes to the backup key and the caller gets 0.
    StoredJson::KeepDamaged(kCurrentLevel, std::to_string(level), "level out of range");
    // KeepDamaged leaves an empty string under the key; writing 0 makes it a valid level again.
    engine::Store().SetInt(kCurrentLevel, 0);
    return 0;
}
void UserData::SetCurrentLevel(int value) {
    // Out-of-range values are pulled to the nearest bound, -1 to 0 and 1,000,001 to 1,000,000, so
    // this setter cannot store what CurrentLevel treats as damage.
    engine::Store().SetInt(kCurrentLevel, std::clamp(value, 0, MAX_LEVEL));
}

int UserData::SessionCount() {
    return engine::Store().GetInt(kSessionCount, 0);
}
void UserData::SetSessionCount(int value) {
    engine::Store().SetInt(kSessionCount, value);
}

bool UserData::IsSound() {
    // On when never set. This key and the music one are separate from those SettingData uses, and
    // writing them here emits no event.
    return Utils::IntToBool(engine::Store().GetInt(kIsSound, 1));
}
void UserData::SetIsSound(bool value) {
    engine::Store().SetInt(kIsSound, Utils::BoolToInt(value));
}

bool UserData::IsMusic() {
    return Utils::IntToBool(engine::Store().GetInt(kIsMusic, 1));
}
void UserData::SetIsMusic(bool value) {
    engine::Store().SetInt(kIsMusic, Utils::BoolToInt(value));
}

std::string UserData::TimeDailyReward() {
    return engine::Store().GetString(Configs::TIME_DAILY_REWARD, "");
}
void UserData::SetTimeDailyReward(std::string_view value) {
    engine::Store().SetString(Configs::TIME_DAILY_REWARD, value);
}

int UserData::DailyRewardCount() {
    return engine::Store().GetInt(Configs::DAILY_REWARD_COUNT, 0);
}
void UserData::SetDailyRewardCount(int value) {
    engine::Store().SetInt(Configs::DAILY_REWARD_COUNT, value);
}

int UserData::GetCurrentSkin(Configs::SKIN_SLOT slot) {
    return engine::Store().GetInt(SkinKey(slot), 0);
}
void UserData::SetCurrentSkin(Configs::SKIN_SLOT slot, int id) {
    engine::Store().SetInt(SkinKey(slot), id);
}

bool UserData::CheckUniqueKey(std::string_view key) {
    // The key is used exactly as given, so it must not match one that holds another value. A key
    // never set reads as false.
    return Utils::IntToBool(engine::Store().GetInt(key, 0));
}
void UserData::SetUniqueKey(std::string_view key) {
    engine::Store().SetInt(key, 1);
}
