#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"

// The game's own sound effects and music, synthesised once per run. The order of `Sounds()`
// follows Configs::SOUND_INDEX, the order of `Music()` Configs::MUSIC_INDEX.
class GameSounds {
  public:
    // Starts rendering on worker threads, so the clips are ready by the time a scene asks.
    static void Preload();
    // Waits for the rendering when it is still running. Main thread only.
    static const GameSounds& Instance();

    const std::vector<engine::Ref<engine::AudioClip>>& Sounds() const { return _sounds; }
    const std::vector<engine::Ref<engine::AudioClip>>& Music() const { return _music; }

    // The compositions, rendered and mastered, by index.
    static engine::StereoBuffer RenderSound(int index);
    static engine::StereoBuffer RenderMusic(int index);
    static constexpr int kSoundCount = 7;
    static constexpr int kMusicCount = 3;

  private:
    GameSounds();
    std::vector<std::unique_ptr<engine::AudioClip>> _clips;
    std::vector<engine::Ref<engine::AudioClip>> _sounds;
    std::vector<engine::Ref<engine::AudioClip>> _music;
};
