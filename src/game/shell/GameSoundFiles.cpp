// The run-time half of GameSounds: the rendered clips found through their list. Kept apart from
// the compositions, whose sources alone decide when the build renders the files again.
#include <cctype>
#include <cmath>
#include <unordered_map>

#include "game/shell/GameSounds.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

namespace {

// Seconds per clip name from the list the build wrote; a damaged list reads as empty.
std::unordered_map<std::string, float> RenderedLengths() {
    std::unordered_map<std::string, float> lengths;
    const std::string list = std::string(GameSounds::FOLDER) + "/" + GameSounds::LIST_FILE;
    const std::optional<nlohmann::json> json = engine::LoadJsonAsset(list);
    if (!json || !json->contains("clips") || !(*json)["clips"].is_array()) return lengths;
    for (const nlohmann::json& clip : (*json)["clips"]) {
        if (!clip.is_object() || !clip.value("name", nlohmann::json()).is_string()) continue;
        const nlohmann::json seconds = clip.value("seconds", nlohmann::json());
        if (!seconds.is_number() || !std::isfinite(seconds.get<double>())) continue;
        lengths[clip["name"].get<std::string>()] = seconds.get<float>();
    }
    return lengths;
}

}  // namespace

std::string GameSounds::FileName(const Entry& entry) {
    std::string name = entry.name;
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name + ".ogg";
}

const GameSounds& GameSounds::Instance() {
    static const GameSounds sounds;
    return sounds;
}

GameSounds::GameSounds() {
    const std::unordered_map<std::string, float> lengths = RenderedLengths();
    for (const Entry& entry : Clips()) {
        const auto found = lengths.find(entry.name);
        if (found == lengths.end())
            engine::LogWarning("sound {} is missing from the rendered list", entry.name);
        const float seconds = found == lengths.end() ? 0.f : found->second;
        const std::string path = engine::AssetPath(std::string(FOLDER) + "/" + FileName(entry));
        const bool music = entry.kind == Kind::Music;
        _clips.push_back(std::make_unique<engine::AudioClip>(entry.name, path, seconds, music));
        (music ? _music : _sounds).emplace_back(_clips.back().get());
    }
}
