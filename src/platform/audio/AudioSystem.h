#pragma once

#include <memory>

#include "platform/Engine.h"
#include "platform/audio/AudioDevice.h"

namespace engine {

// The engine's audio output. Starts on the silent device; Open switches to the speakers
// unless the run is headless or the machine has no audio output.
class AudioSystem : public EngineSystem {
  public:
    AudioSystem();
    ~AudioSystem() override;

    // The system of the current engine.
    static AudioSystem& Get();

    void Open(bool headless);
    void SetDevice(std::unique_ptr<AudioDevice> device);
    AudioDevice& Device() { return *_device; }

    void OnEndOfFrame() override;

  private:
    std::unique_ptr<AudioDevice> _device;
};

}  // namespace engine
