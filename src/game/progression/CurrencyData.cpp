/*
 * Reads and writes the coin balance in the key-value store, 0 when none is stored, announcing each
 * write afterwards.
 */
#include "game/progression/CurrencyData.h"

#include "core/EventManager.h"
#include "platform/store/KeyValueStore.h"

namespace {
constexpr std::string_view kCoin = "coin";
}  // namespace

int CurrencyData::Coin() {
    return engine::Store().GetInt(kCoin, 0);
}

void CurrencyData::SetCoin(int value) {
    engine::Store().SetInt(kCoin, value);
    EventManager::EmitEvent(EventManager::EVENT_TYPE::COIN_CHANGE);
}
