#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/audio/AudioDevice.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace engine {

// Voices on SDL2_mixer channels. A clip is decoded to the device's format on first play and
// kept until the device closes; a streamed clip plays on the mixer's one music stream, read
// from its file as it plays, and only the track playing now stays open.
class SdlAudioDevice : public AudioDevice {
  public:
    // Opens the default output, or returns nullptr with one log line when there is none.
    static std::unique_ptr<SdlAudioDevice> Open();
    ~SdlAudioDevice() override;

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void Pause(VoiceId voice) override;
    void Resume(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override;
    bool IsActive(VoiceId voice) const override;

  private:
    SdlAudioDevice();
    // The channel still carries this voice (channels are reused by later voices).
    int ChannelOf(VoiceId voice) const;
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    VoiceId PlayStream(const AudioClip& clip, float volume, bool loop);
    bool IsStream(VoiceId voice) const;
    void CloseStream();

    static constexpr int kChannels = 24;
    // The channel number that stands for the music stream inside a voice id.
    static constexpr int kStreamChannel = 0xFF;
    std::vector<uint32_t> _serial;
    uint32_t _nextSerial = 1;
    std::unordered_map<uint64_t, Mix_Chunk*> _chunks;
    Mix_Music* _stream = nullptr;
    uint32_t _streamSerial = 0;
};

}  // namespace engine
