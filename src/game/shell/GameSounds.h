#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"

// The game's own sound effects and music. Their scores are in assets/sounds/scores.json; the
// build renders each clip of `Clips()` once into assets/sounds/, and a run only opens those files
// (music streamed).
// The order of `Sounds()` follows Configs::SOUND_INDEX, the order of `Music()` MUSIC_INDEX.
class GameSounds {
  public:
    enum class Kind { Sound, Music };
    struct Entry {
        const char* name;
        Kind kind;
        // The clip from its score, through the synthesiser.
        engine::StereoBuffer Render() const;
    };
    // Every clip the game plays, sounds then music; the build renders exactly these.
    static const std::vector<Entry>& Clips();
    // Where the rendered clips and their list live, under the asset root.
    static constexpr const char* FOLDER = "sounds";
    static constexpr const char* LIST_FILE = "sounds.json";
    static std::string FileName(const Entry& entry);

    // The clips as listed in the rendered folder; nothing is read or decoded until one plays.
    // Main thread only.
    static const GameSounds& Instance();

    const std::vector<engine::Ref<engine::AudioClip>>& Sounds() const { return _sounds; }
    const std::vector<engine::Ref<engine::AudioClip>>& Music() const { return _music; }

  private:
    GameSounds();
    std::vector<std::unique_ptr<engine::AudioClip>> _clips;
    std::vector<engine::Ref<engine::AudioClip>> _sounds;
    std::vector<engine::Ref<engine::AudioClip>> _music;
};
