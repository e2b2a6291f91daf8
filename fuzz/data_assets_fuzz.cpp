// The data assets the game loads at start-up (skewer pictures, the level lists, the remote
// keys), each given the same damaged text: every one reads it or refuses it with a line.
#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "levels/records/ItemDataSO.h"
#include "levels/records/StageContainerSO.h"
#include "services/HV_RemoteConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::ScratchFile file("asset.json");
    engine::QuietLog quiet;
    const std::string text = fuzz::Text(data, size);
    const auto& path = file.Write(text);

    if (auto items = ItemDataSO::Load(path))
        for (const ItemConfig& item : items.Value().ItemConfigs)
            items.Value().GetItemSprite(item.id);
    StageContainerFiles::Load(path);
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_discarded()) HalvaneSDK::HV_RemoteConfig::FromJson(json);
    return 0;
}
