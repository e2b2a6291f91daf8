// Renders every clip of GameSounds::Clips() from its score into OUT as OGG Vorbis (through sox)
// and writes the list of clips with their lengths. The build runs it when the scores change.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "game/shell/GameSounds.h"
#include "platform/log/Log.h"

namespace {

// Vorbis quality 4: clean enough for the marimba's attacks, a fifth of the WAV's size.
bool Encode(const std::filesystem::path& wav, const std::filesystem::path& ogg) {
    const std::string command = "sox -q '" + wav.string() + "' -C 4 '" + ogg.string() + "'";
    return std::system(command.c_str()) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        engine::LogError("usage: embertrays-sounds OUT_DIR");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code error;
    std::filesystem::create_directories(out, error);
    nlohmann::json clips = nlohmann::json::array();
    for (const GameSounds::Entry& entry : GameSounds::Clips()) {
        const engine::AudioClip clip(entry.name, entry.Render());
        const std::filesystem::path wav = out / (std::string(entry.name) + ".wav");
        const std::filesystem::path ogg = out / GameSounds::FileName(entry);
        const bool encoded = clip.WriteWav(wav.string()) && Encode(wav, ogg);
        std::filesystem::remove(wav, error);
        if (!encoded) {
            engine::LogError("could not render {} into {}", entry.name, ogg.string());
            return 1;
        }
        clips.push_back({{"name", entry.name}, {"seconds", clip.Length()}});
    }
    std::ofstream list(out / GameSounds::LIST_FILE);
    list << nlohmann::json{{"clips", clips}}.dump(2) << "\n";
    if (!list) {
        engine::LogError("could not write {}", (out / GameSounds::LIST_FILE).string());
        return 1;
    }
    return 0;
}
