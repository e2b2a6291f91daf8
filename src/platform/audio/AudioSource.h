#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioDevice.h"
#include "platform/object/Component.h"

namespace engine {

// Plays clips on the engine's audio device: one main voice (Play/Stop, optionally looping)
// and any number of one-shots layered on top. The source's volume scales all of them, also
// while they play.
class AudioSource : public Component {
  public:
    Ref<AudioClip> Clip() const { return _clip; }
    void SetClip(Ref<AudioClip> clip) { _clip = clip; }
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }

    // The clip from its start; a voice already playing stops first.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // The main voice is sounding (not paused, not finished).
    bool IsPlaying() const;
    // Layers `clip` once at Volume() × volumeScale.
    void PlayOneShot(const Ref<AudioClip>& clip, float volumeScale = 1);

    void OnDestroy() override;

  private:
    struct Voice {
        VoiceId id;
        float scale;
    };
    AudioDevice& Device() const;
    void Prune();

    Ref<AudioClip> _clip;
    float _volume = 1;
    bool _loop = false;
    VoiceId _main = 0;
    std::vector<Voice> _oneShots;
};

}  // namespace engine
