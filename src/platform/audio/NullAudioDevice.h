#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace engine {

// Silent device for headless runs, machines without sound and tests. It keeps every voice
// and the calls made, so a test can see which clip was chosen at which volume. A voice that
// does not loop ends once the frames have advanced past its clip's length.
class NullAudioDevice : public AudioDevice {
  public:
    enum class CallKind { Play, Stop, Pause, Resume, Volume };
    struct Call {
        CallKind kind;
        VoiceId voice;
        std::string clip;
        float volume;
        bool loop;
    };
    struct Voice {
        std::string clip;
        float volume = 1;
        bool loop = false;
        bool paused = false;
        float length = 0;
        float position = 0;
    };

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsActive(VoiceId voice) const override;
    void Advance(float seconds) override;

    const std::vector<Call>& Calls() const { return _calls; }
    void ClearCalls() { _calls.clear(); }
    // The voice as it is now, or nullptr once stopped.
    const Voice* Find(VoiceId voice) const;
    const std::map<VoiceId, Voice>& Voices() const { return _voices; }

  private:
    void Record(CallKind kind, VoiceId voice);
    std::map<VoiceId, Voice> _voices;
    std::vector<Call> _calls;
    VoiceId _next = 1;
};

}  // namespace engine
