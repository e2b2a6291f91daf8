/*
 * Plays one main voice, which Play restarts, and any number of overlapping one-shots. Voices are
 * known only by id and may end by themselves, so finished one-shots are pruned when another is
 * played or the volume changes.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioSystem.h"

namespace engine {

AudioDevice& AudioSource::Device() const {
    return AudioSystem::Get().Device();
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.f, 1.f);
    AudioDevice& device = Device();
    device.SetVolume(_main, _volume);
    Prune();
    // Each one-shot keeps its own scale: at 0.8, a source volume of 0.5 gives 0.4, and raising it
    // to 1 gives 0.8.
    for (const Voice& v : _oneShots) device.SetVolume(v.id, _volume * v.scale);
}

void AudioSource::Play() {
    AudioDevice& device = Device();
    device.Stop(_main);
    _main = 0;
    if (AudioClip* clip = _clip.Get()) _main = device.Play(*clip, _volume, _loop);
}

void AudioSource::Stop() {
    AudioDevice& device = Device();
    device.Stop(_main);
    _main = 0;
    for (const Voice& v : _oneShots) device.Stop(v.id);
    _oneShots.clear();
}

void AudioSource::Pause() {
    AudioDevice& device = Device();
    device.Pause(_main);
    for (const Voice& v : _oneShots) device.Pause(v.id);
}

void AudioSource::UnPause() {
    AudioDevice& device = Device();
    device.Resume(_main);
    for (const Voice& v : _oneShots) device.Resume(v.id);
}

bool AudioSource::IsPlaying() const {
    return Device().IsPlaying(_main);
}

void AudioSource::PlayOneShot(const Ref<AudioClip>& clip, float volumeScale) {
    AudioClip* target = clip.Get();
    if (!target) return;
    Prune();
    const float scale = std::max(0.f, volumeScale);
    // A device that starts no voice returns 0, which is not stored.
    if (VoiceId id = Device().Play(*target, _volume * scale, false))
        _oneShots.push_back({id, scale});
}

void AudioSource::Prune() {
    AudioDevice& device = Device();
    // IsActive also covers paused voices, so UnPause can still resume them.
    std::erase_if(_oneShots, [&](const Voice& v) { return !device.IsActive(v.id); });
}

void AudioSource::OnDestroy() {
    // Without a current engine there is no audio system to look up.
    if (Engine::HasCurrent()) Stop();
}

}  // namespace engine
