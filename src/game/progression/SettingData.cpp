/*
 * Keeps three on/off switches as integers in the key-value store, all going through one shared
 * Read and Write.
 */
#include "game/progression/SettingData.h"

#include <string_view>

#include "core/EventManager.h"
#include "core/Utils.h"
#include "platform/store/KeyValueStore.h"

namespace {

bool Read(std::string_view key) {
    // A missing key reads as 1, and any positive number counts as on.
    return engine::Store().GetInt(key, 1) > 0;
}

void Write(std::string_view key, bool value) {
    engine::Store().SetInt(key, Utils::BoolToInt(value));
    // Emitted after the store is updated, so a listener that reads the switch back gets the new
    // value.
    EventManager::EmitEvent(EventManager::EVENT_TYPE::SETTING_CHANGE);
}

}  // namespace

bool SettingData::ActiveMusic() {
    return Read("Music");
}
void SettingData::SetActiveMusic(bool value) {
    Write("Music", value);
}
bool SettingData::ActiveSound() {
    return Read("Sound");
}
void SettingData::SetActiveSound(bool value) {
    Write("Sound", value);
}
bool SettingData::ActiveVibrate() {
    return Read("Vibrate");
}
void SettingData::SetActiveVibrate(bool value) {
    Write("Vibrate", value);
}
