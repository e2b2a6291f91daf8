/*
 * Simulates playback without sound: voices live in a map from id to state, Advance stands in for
 * the hardware clock, and calls that reach a live voice are logged. Calls with an unknown or
 * finished id do nothing and leave no log entry, so callers may hold on to old ids.
 */
#include "platform/audio/NullAudioDevice.h"

#include <algorithm>

namespace engine {

VoiceId NullAudioDevice::Play(const AudioClip& clip, float volume, bool loop) {
    // Ids count up from 1, which leaves 0 free to mean no voice.
    const VoiceId id = _next++;
    _voices[id] = Voice{clip.Name(), std::clamp(volume, 0.f, 1.f), loop, false, clip.Length(), 0};
    Record(CallKind::Play, id);
    return id;
}

void NullAudioDevice::Stop(VoiceId voice) {
    if (!_voices.contains(voice)) return;
    // Logged before the erase, because Record copies the clip name and volume out of the map and
    // at() throws once the voice is gone.
    Record(CallKind::Stop, voice);
    _voices.erase(voice);
}

void NullAudioDevice::Pause(VoiceId voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.paused = true;
    Record(CallKind::Pause, voice);
}

void NullAudioDevice::Resume(VoiceId voice) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.paused = false;
    Record(CallKind::Resume, voice);
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    auto it = _voices.find(voice);
    if (it == _voices.end()) return;
    it->second.volume = std::clamp(volume, 0.f, 1.f);
    Record(CallKind::Volume, voice);
}

bool NullAudioDevice::IsPlaying(VoiceId voice) const {
    const Voice* v = Find(voice);
    return v && !v->paused;
}

bool NullAudioDevice::IsActive(VoiceId voice) const {
    return Find(voice) != nullptr;
}

void NullAudioDevice::Advance(float seconds) {
    for (auto it = _voices.begin(); it != _voices.end();) {
        Voice& v = it->second;
        if (!v.paused) v.position += seconds;
        // A 0.5 second clip with frames of 0.25 ends on the second Advance. Looping voices stay
        // until Stop.
        if (!v.loop && v.position >= v.length)
            it = _voices.erase(it);
        else
            ++it;
    }
}

const NullAudioDevice::Voice* NullAudioDevice::Find(VoiceId voice) const {
    auto it = _voices.find(voice);
    return it == _voices.end() ? nullptr : &it->second;
}

void NullAudioDevice::Record(CallKind kind, VoiceId voice) {
    const Voice& v = _voices.at(voice);
    _calls.push_back({kind, voice, v.clip, v.volume, v.loop});
}

}  // namespace engine
