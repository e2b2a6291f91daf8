// The data assets the game loads (skewer pictures, level lists, remote keys, boosters, daily
// gifts, tasks, chests, rewards, outfits, avatars, gallery, tutorials): the first byte picks a
// file, the rest is its damaged text, and the file's loader reads it or refuses it with a line.
// Tutorial tables go on through the popup lookup, as the game takes their paths.
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "FuzzInput.h"
#include "game/cosmetics/AssetsManager.h"
#include "game/cosmetics/AvatarDataSO.h"
#include "game/cosmetics/GalleryDataSO.h"
#include "game/cosmetics/SkinDataSO.h"
#include "game/progression/ChestDataSO.h"
#include "game/progression/RewardAssets.h"
#include "game/progression/TaskDataSO.h"
#include "game/shell/ResourceTable.h"
#include "game/stage/BoosterDataSO.h"
#include "game/stage/TutorialPopupDataSO.h"
#include "levels/records/ItemDataSO.h"
#include "levels/records/StageContainerSO.h"
#include "platform/json/JsonText.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "services/HV_RemoteConfig.h"

namespace {

// The fuzzed file, under the scratch folder that stands in for the assets.
constexpr const char* kAsset = "data/asset.json";

void ReadItems(const std::filesystem::path& file, const std::string&) {
    if (auto items = ItemDataSO::Load(file))
        for (const ItemConfig& item : items.Value().ItemConfigs)
            items.Value().GetItemSprite(item.id);
}

void ReadLevelList(const std::filesystem::path& file, const std::string&) {
    StageContainerFiles::Load(file);
}

void ReadRemoteConfig(const std::filesystem::path&, const std::string& text) {
    if (const auto json = engine::TryParseJson(text)) HalvaneSDK::HV_RemoteConfig::FromJson(*json);
}

void ReadBoosters(const std::filesystem::path&, const std::string&) {
    if (auto table = BoosterDataSO::Load(kAsset))
        for (int booster = 0; booster <= 5; ++booster) table->Booster(booster);
}

void ReadChests(const std::filesystem::path&, const std::string&) {
    if (auto table = ChestDataSO::Load(kAsset))
        for (const FixedLevelReward& entry : table->SpecialLevelRewards) {
            table->GetNearestSpecialLevelReward(entry.level);
            table->GetPreSpecialLevelReward(entry.level);
        }
}

void ReadDailyGifts(const std::filesystem::path&, const std::string&) {
    LoadDailyRewards(kAsset, ShippedRewardTypes());
}

void ReadRewardTypes(const std::filesystem::path&, const std::string&) {
    LoadRewardTypes(kAsset);
}

void ReadRewardIcons(const std::filesystem::path&, const std::string&) {
    const RewardIconSO table = RewardIconSO::Load(kAsset);
    for (const RewardIconConfig& config : table.RewardIconConfigs)
        table.GetSpriteIcon(config.rewardType);
}

void ReadTasks(const std::filesystem::path&, const std::string&) {
    for (const TaskDataSO& task : TaskDataContainerSO::Load(kAsset).Tasks) task.Target();
}

void ReadOutfits(const std::filesystem::path&, const std::string&) {
    if (auto slots = LoadOutfitAssets(kAsset))
        for (const OutfitAssets& slot : *slots)
            for (int id = -1; id <= static_cast<int>(slot._skinData.size()); ++id) slot.GetSkin(id);
}

void ReadAvatars(const std::filesystem::path&, const std::string&) {
    const AvatarDataSO table = AvatarDataSO::Load(kAsset);
    for (int id = -1; id <= static_cast<int>(table.Avatars.size()); ++id) table.Avatar(id);
}

void ReadGallery(const std::filesystem::path&, const std::string&) {
    LoadGalleryPages(kAsset);
}

// A path finds a registered popup or is refused with exactly one line.
void ReadTutorials(const std::filesystem::path&, const std::string&) {
    const auto table = TutorialPopupDataSO::Load(kAsset);
    if (!table) return;
    for (const TutorialPopupConfig& entry : table->Tutorials) {
        table->IsPauseOnShow(entry.level);
        table->GetTargetType(entry.level);
        const std::string path = table->GetTutorialPath(entry.level);
        if (path.empty()) continue;
        engine::LogCapture log;
        const bool found = engine::Resources::FindTemplate(path) != nullptr;
        if (found ? !engine::IsInsideAssets(path) || !log.Lines().empty() : log.Lines().size() != 1)
            std::abort();
    }
}

using Reader = void (*)(const std::filesystem::path& file, const std::string& text);
// In the order of the seed files in fuzz/CMakeLists.txt, which start with 'a', 'b', ...
constexpr Reader kReaders[] = {ReadItems,    ReadLevelList,  ReadRemoteConfig, ReadBoosters,
                               ReadChests,   ReadDailyGifts, ReadRewardTypes,  ReadRewardIcons,
                               ReadTasks,    ReadOutfits,    ReadAvatars,      ReadGallery,
                               ReadTutorials};
constexpr size_t kKinds = sizeof(kReaders) / sizeof(kReaders[0]);

// The tables other files refer to are read from the shipped assets first; then the scratch
// folder takes the assets' place, so each loader reads the fuzzed file by its asset path.
struct Assets {
    fuzz::ScratchFile file{kAsset};
    Assets() {
        engine::QuietLog quiet;
        ShippedRewardTypes();
        AssetsManager::Shipped();
        RegisterResources();
        engine::SetAssetRoot(file.Folder().string());
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Assets assets;
    engine::QuietLog quiet;
    if (size == 0) return 0;
    const std::string text = fuzz::Text(data + 1, size - 1);
    const auto& path = assets.file.Write(text);
    kReaders[static_cast<uint8_t>(data[0] - 'a') % kKinds](path, text);
    return 0;
}
