/*
 * Plays clips through SDL_mixer, either as decoded chunks on numbered channels or as one music
 * stream. Play returns an id that packs a serial number above the channel number, and the other
 * calls turn that id back into a channel or the stream first. Since a new sound takes a new
 * serial, an id whose channel has been reused matches nothing and the call has no effect. Both
 * kinds of voice draw serials from the same counter.
 */
#include "platform/audio/SdlAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"

namespace engine {
namespace {

int MixVolume(float volume) {
    // Maps 0..1 to the mixer's integer scale, where MIX_MAX_VOLUME is 128: 0.5 becomes 64.
    return static_cast<int>(std::lround(std::clamp(volume, 0.f, 1.f) * MIX_MAX_VOLUME));
}

uint64_t ClipKey(const AudioClip& clip) {
    // Generation in the high half, index in the low half: a clip with the same index but another
    // generation gets its own chunk instead of the old one's sound.
    return (static_cast<uint64_t>(clip.Id().generation) << 32) | clip.Id().index;
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log("No audio device ({}): sound is off", SDL_GetError());
        return nullptr;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log("No audio device ({}): sound is off", Mix_GetError());
        // Undoes the successful init above, since no device object exists whose destructor would
        // do it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::SdlAudioDevice() : _serial(kChannels, 0) {}

SdlAudioDevice::~SdlAudioDevice() {
    // Playback halts before the chunks and stream it reads from are freed, and the mixer closes
    // before the SDL audio subsystem under it.
    Mix_HaltChannel(-1);
    CloseStream();
    for (auto& [key, chunk] : _chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioDevice::ChunkFor(const AudioClip& clip) {
    const uint64_t key = ClipKey(clip);
    if (auto it = _chunks.find(key); it != _chunks.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (clip.Samples().empty()) {
        chunk = Mix_LoadWAV(clip.Path().c_str());
    } else {
        const std::vector<uint8_t> wav = clip.ToWav();
        // The mixer reads straight from `wav`, which therefore has to live until the load returns.
        // The final 1 makes the mixer close the SDL_RWops itself.
        chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size())), 1);
    }
    if (!chunk) {
        LogWarning("Could not load clip {}: {}", clip.Name(), Mix_GetError());
        // A failure is not cached, so the next Play of the clip tries the load again.
        return nullptr;
    }
    _chunks[key] = chunk;
    return chunk;
}

void SdlAudioDevice::CloseStream() {
    if (!_stream) return;
    Mix_HaltMusic();
    Mix_FreeMusic(_stream);
    _stream = nullptr;
}

VoiceId SdlAudioDevice::PlayStream(const AudioClip& clip, float volume, bool loop) {
    // There is only one music stream, so starting a track ends the previous one, even if the new
    // file then fails to open.
    CloseStream();
    _stream = Mix_LoadMUS(clip.Path().c_str());
    if (!_stream) {
        LogWarning("Could not open clip {}: {}", clip.Name(), Mix_GetError());
        return 0;
    }
    Mix_VolumeMusic(MixVolume(volume));
    // Music counts plays, so once is 1; Mix_PlayChannel in Play counts extra repeats, so once is 0
    // there. In both, -1 repeats without end.
    if (Mix_PlayMusic(_stream, loop ? -1 : 1) != 0) {
        LogWarning("Could not play clip {}: {}", clip.Name(), Mix_GetError());
        CloseStream();
        return 0;
    }
    _streamSerial = _nextSerial++;
    // The low 8 bits hold the channel and the rest the serial: serial 5 on the stream gives 5 ×
    // 256 + 255 = 1535, and on channel 3 it gives 1283.
    return (static_cast<VoiceId>(_streamSerial) << 8) | kStreamChannel;
}

bool SdlAudioDevice::IsStream(VoiceId voice) const {
    // Mix_PlayingMusic stays true while the music is paused, so a paused stream still counts as
    // this voice.
    return voice != 0 && (voice & 0xFF) == kStreamChannel &&
           static_cast<uint32_t>(voice >> 8) == _streamSerial && _stream && Mix_PlayingMusic();
}

VoiceId SdlAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    if (clip.Streamed()) return PlayStream(clip, volume, loop);
    Mix_Chunk* chunk = ChunkFor(clip);
    if (!chunk) return 0;
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= kChannels) return 0;  // every channel busy: drop the sound
    Mix_Volume(channel, MixVolume(volume));
    _serial[channel] = _nextSerial++;
    return (static_cast<VoiceId>(_serial[channel]) << 8) | static_cast<VoiceId>(channel);
}

int SdlAudioDevice::ChannelOf(VoiceId voice) const {
    const int channel = static_cast<int>(voice & 0xFF);
    const uint32_t serial = static_cast<uint32_t>(voice >> 8);
    // The range check comes before the lookup because a stream id carries 255, far past the end of
    // `_serial`.
    if (voice == 0 || channel >= kChannels || _serial[channel] != serial) return -1;
    return Mix_Playing(channel) ? channel : -1;
}

void SdlAudioDevice::Stop(VoiceId voice) {
    if (IsStream(voice)) CloseStream();
    if (int ch = ChannelOf(voice); ch >= 0) Mix_HaltChannel(ch);
}

void SdlAudioDevice::Pause(VoiceId voice) {
    if (IsStream(voice)) Mix_PauseMusic();
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Pause(ch);
}

void SdlAudioDevice::Resume(VoiceId voice) {
    if (IsStream(voice)) Mix_ResumeMusic();
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Resume(ch);
}

void SdlAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (IsStream(voice)) Mix_VolumeMusic(MixVolume(volume));
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

bool SdlAudioDevice::IsPlaying(VoiceId voice) const {
    if (IsStream(voice)) return !Mix_PausedMusic();
    const int ch = ChannelOf(voice);
    return ch >= 0 && !Mix_Paused(ch);
}

bool SdlAudioDevice::IsActive(VoiceId voice) const {
    return IsStream(voice) || ChannelOf(voice) >= 0;
}

}  // namespace engine
