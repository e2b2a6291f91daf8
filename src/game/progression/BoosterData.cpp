/*
 * Keeps the four booster stocks as integers in the key-value store, each under its own key.
 */
#include "game/progression/BoosterData.h"

#include <string_view>

#include "core/EventManager.h"
#include "platform/store/KeyValueStore.h"

namespace {

// A key with no stored value yields the default, so a fresh store starts with 1, 2, 2 and 1.
int Read(std::string_view key, int defaultValue) {
    return engine::Store().GetInt(key, defaultValue);
}

// Replaces the count rather than adding to it. The store is written before the event, so a
// listener reading back gets the new value.
void Write(std::string_view key, int value) {
    engine::Store().SetInt(key, value);
    EventManager::EmitEvent(EventManager::EVENT_TYPE::AMOUNT_BOOSTER_CHANGE);
}

}  // namespace

int BoosterData::Booster1Amount() {
    return Read("Booster1_Amount", 1);
}
void BoosterData::SetBooster1Amount(int value) {
    Write("Booster1_Amount", value);
}
int BoosterData::Booster2Amount() {
    return Read("Booster2_Amount", 2);
}
void BoosterData::SetBooster2Amount(int value) {
    Write("Booster2_Amount", value);
}
int BoosterData::Booster3Amount() {
    return Read("Booster3_Amount", 2);
}
void BoosterData::SetBooster3Amount(int value) {
    Write("Booster3_Amount", value);
}
int BoosterData::Booster4Amount() {
    return Read("Booster4_Amount", 1);
}
void BoosterData::SetBooster4Amount(int value) {
    Write("Booster4_Amount", value);
}
