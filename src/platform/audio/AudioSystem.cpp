/*
 * Holds the engine's audio device and moves its clock on at the end of a frame, by unscaled time
 * so that slowed game time does not stretch sounds.
 */
#include "platform/audio/AudioSystem.h"

#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SdlAudioDevice.h"
#include "platform/log/Log.h"

namespace engine {

AudioSystem::AudioSystem() : _device(std::make_unique<NullAudioDevice>()) {}
AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::Get() {
    return Engine::Current().GetOrAddSystem<AudioSystem>();
}

void AudioSystem::Open(bool headless) {
    if (headless) {
        Log("Headless run: sound is off");
        SetDevice(std::make_unique<NullAudioDevice>());
        return;
    }
    // A failed open returns null and leaves the device already set in place, so Device() still has
    // something to return.
    if (std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open())
        SetDevice(std::move(device));
}

void AudioSystem::OnEndOfFrame() {
    _device->Advance(Engine::Current().GetTime().UnscaledDeltaTime());
}

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> device) {
    _device = std::move(device);
}

}  // namespace engine
