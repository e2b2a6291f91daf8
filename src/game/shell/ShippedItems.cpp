/*
 * Loads the item table inside the initialiser of a function static and hands out a pointer into
 * it.
 */
#include "game/shell/ShippedItems.h"

#include <optional>

#include "levels/records/ItemDataSO.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

const ItemDataSO* ShippedItems() {
    // A failed load is kept too: later calls return null without another read.
    static const std::optional<ItemDataSO> items = []() -> std::optional<ItemDataSO> {
        auto loaded = ItemDataSO::Load(engine::AssetPath("data/ItemDataSO.json"));
        if (loaded) return std::move(loaded).Value();
        engine::LogError("{}", loaded.Error());
        return std::nullopt;
    }();
    return items ? &*items : nullptr;
}
