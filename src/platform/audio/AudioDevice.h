#pragma once

#include <cstdint>

#include "platform/audio/AudioClip.h"

namespace engine {

// One playing instance of a clip on a device; 0 is no voice.
using VoiceId = uint64_t;

// Where sources send their clips. Volumes are 0..1. Calls with a voice that has ended or
// was never started do nothing.
class AudioDevice {
  public:
    virtual ~AudioDevice() = default;
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void Pause(VoiceId voice) = 0;
    virtual void Resume(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    // Sounding now: started, not paused, not finished.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    // Started and not finished, sounding or paused.
    virtual bool IsActive(VoiceId voice) const = 0;
    // Real time passed since the last call; a device with its own clock ignores it.
    virtual void Advance(float /*seconds*/) {}
};

}  // namespace engine
