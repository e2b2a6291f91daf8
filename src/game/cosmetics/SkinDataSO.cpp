/*
 * Loads the skin lists from JSON and answers whether a skin is locked. The asset supplies each
 * skin's fixed data, while unlocks are kept apart as keys in UserData, so the loaded lists never
 * change when a reward is given. LoadOutfitAssets parses through from_json and then checks the
 * order that lets GetSkin use an id as an index.
 */
#include "game/cosmetics/SkinDataSO.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "core/EventManager.h"
#include "game/progression/UserData.h"
#include "platform/log/Log.h"
#include "platform/resources/JsonInt.h"
#include "platform/resources/Resources.h"
#include "platform/store/KeyValueStore.h"

// Builds the key from slot and id alone, for callers with no skin at hand. Saved unlocks are found
// by this text, so changing the format or a slot's name would lock owned skins again.
std::string SkinDataSO::UnlockKey(Configs::SKIN_SLOT slot, int id) {
    return fmt::format("Unlock_{0}_{1}", Configs::SkinSlotName(slot), id);
}

std::string SkinDataSO::UnlockKey() const {
    return UnlockKey(_skinSlot, _id);
}

std::string SkinDataSO::NotifyKey() const {
    return fmt::format("Notify_{0}_{1}_{2}", "SkinSlotId", Configs::SkinSlotName(_skinSlot), _id);
}

bool SkinDataSO::IsLocked() const {
    // A skin the asset does not mark as locked is free without a look at its key.
    return _isLocked && !UserData::CheckUniqueKey(UnlockKey());
}

void SkinDataSO::HandleReward() const {
    // The key is set before the events go out, so a listener that asks IsLocked already sees the
    // skin as owned.
    UserData::SetUniqueKey(UnlockKey());
    EventManager::EmitEvent(EventManager::EVENT_TYPE::OUTFIT_CHANGE, static_cast<int>(_skinSlot));
    EventManager::EmitEvent(EventManager::EVENT_TYPE::ANY_OUTFIT_CHANGE);
}

const SkinDataSO* OutfitAssets::GetSkin(int index) const {
    // Negative values are ruled out before the cast to size_t, which would turn them into huge
    // indices.
    if (index < 0 || index >= static_cast<int>(_skinData.size())) {
        engine::LogError("Index {0} is out of range for slot {1}", index,
                         Configs::SkinSlotName(_slot));
        return nullptr;
    }
    // Points into the list itself, so it holds only while the list is neither changed nor
    // destroyed.
    return &_skinData[static_cast<size_t>(index)];
}

void from_json(const nlohmann::json& j, OutfitAssets& v) {
    v._slot = static_cast<Configs::SKIN_SLOT>(engine::JsonInt(j.at("_slot")));
    v._skinData.clear();
    for (const nlohmann::json& s : j.at("_skinData")) {
        SkinDataSO skin;
        skin._preview = s.value("_preview", "");
        // An entry without its own sprite uses its preview picture, which therefore has to be read
        // first.
        skin._skinSprite = s.value("_skinSprite", skin._preview);
        // Name and id are required: at() throws when one is absent, and LoadOutfitAssets then
        // rejects the whole asset, not just this skin.
        skin._skinName = s.at("_skinName").get<std::string>();
        skin._id = engine::JsonInt(s.at("_id"));
        // The slot is written once per list and copied to each skin, because a skin's keys and
        // events need it.
        skin._skinSlot = v._slot;
        skin._isLocked = s.value("_isLocked", false);
        skin._lockText = s.value("_lockText", "");
        v._skinData.push_back(std::move(skin));
    }
}

std::optional<std::vector<OutfitAssets>> LoadOutfitAssets(const std::string& assetPath) {
    auto json = engine::LoadJsonAsset(assetPath);
    if (!json) return std::nullopt;
    try {
        auto slots = json->at("_outfitAssets").get<std::vector<OutfitAssets>>();
        for (size_t i = 0; i < slots.size(); ++i) {
            // The chosen skin is stored by id and found by place, so both must agree.
            if (static_cast<size_t>(slots[i]._slot) != i)
                throw std::runtime_error(fmt::format("slot {} is listed at place {}",
                                                     static_cast<int>(slots[i]._slot), i));
            // Ids 0, 1, 3 fail at place 2, which holds id 3: a gap, a duplicate or a swap would
            // make a stored id pick the wrong skin.
            for (size_t k = 0; k < slots[i]._skinData.size(); ++k)
                if (static_cast<size_t>(slots[i]._skinData[k]._id) != k)
                    throw std::runtime_error(
                        fmt::format("slot {}: skin {} has id {}", i, k, slots[i]._skinData[k]._id));
        }
        return slots;
    } catch (const std::exception& e) {
        engine::LogError("{}: {}", assetPath, e.what());
    }
    return std::nullopt;
}
