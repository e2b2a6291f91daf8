/*
 * Reads a list of avatar picture paths from JSON and turns an avatar id into a path, falling back
 * to a default picture so that callers always get one.
 */
#include "game/cosmetics/AvatarDataSO.h"

#include <nlohmann/json.hpp>

#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace {

constexpr const char* DEFAULT_AVATAR = "avatars/avatar_00";

}  // namespace

AvatarDataSO AvatarDataSO::Load(const std::string& assetPath) {
    AvatarDataSO data;
    if (auto json = engine::LoadJsonAsset(assetPath)) {
        try {
            data.Avatars = json->at("Avatars").get<std::vector<std::string>>();
        } catch (const std::exception& e) {
            // A missing "Avatars" key or an entry that is not a string lands here, and the default
            // below then fills the list.
            engine::LogError("{}: {}", assetPath, e.what());
            data.Avatars.clear();
        }
    }
    if (data.Avatars.empty()) data.Avatars.emplace_back(DEFAULT_AVATAR);
    return data;
}

const std::string& AvatarDataSO::Avatar(int id) const {
    // Static because the function returns a reference; it serves an object whose list was never
    // filled.
    static const std::string none = DEFAULT_AVATAR;
    if (Avatars.empty()) return none;
    if (id < 0 || id >= static_cast<int>(Avatars.size())) return Avatars.front();
    return Avatars[static_cast<size_t>(id)];
}

const AvatarDataSO& AvatarDataSO::Shipped() {
    static const AvatarDataSO shipped = Load("data/AvatarDataSO.json");
    return shipped;
}
