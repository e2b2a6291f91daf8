/*
 * Reads the gallery's pages from a JSON asset, decides whether an item is unlocked, and manages
 * the one captured texture each page holds. Loading is all or nothing: an exception in one page is
 * logged and no list is returned.
 */
#include "game/cosmetics/GalleryDataSO.h"

#include <nlohmann/json.hpp>

#include "game/cosmetics/GalleryData.h"
#include "platform/log/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/resources/JsonInt.h"
#include "platform/resources/Resources.h"

bool GalleryItemData::IsUnlock() const {
    // An item without a lock counts as unlocked without a look at the store.
    return !_islock || GalleryData::IsSkewerUnlock(_index);
}

void GalleryDataSO::SaveTexture(engine::TextureId texture) {
    // Saving the held texture again must change nothing, or it would be destroyed while still in
    // use.
    if (_texture2D == texture) return;
    if (_texture2D) engine::RenderSystem::Current().GetRenderer().DestroyTexture(_texture2D);
    _texture2D = texture;
}

void from_json(const nlohmann::json& j, GalleryItemData& v) {
    // The index and the preview are required, and a missing one throws.
    v._index = engine::JsonInt(j.at("_index"));
    j.at("_preview").get_to(v._preview);
    v._islock = j.value("_islock", true);
}

void from_json(const nlohmann::json& j, GalleryDataSO& v) {
    v._index = engine::JsonInt(j.at("_index"));
    v._title = j.value("_title", std::string{});
    v._data = j.value("_data", std::vector<GalleryItemData>{});
}

std::optional<std::vector<GalleryDataSO>> LoadGalleryPages(const std::string& assetPath) {
    auto json = engine::LoadJsonAsset(assetPath);
    if (!json) return std::nullopt;
    try {
        return json->at("_pages").get<std::vector<GalleryDataSO>>();
    } catch (const std::exception& e) {
        engine::LogError("{}: {}", assetPath, e.what());
    }
    return std::nullopt;
}
