#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Object.h"

namespace engine {

// Interleaved stereo float samples in -1..1, as the synthesiser produces them.
struct StereoBuffer {
    int sampleRate = 44100;
    std::vector<float> left;
    std::vector<float> right;

    size_t Frames() const { return left.size(); }
    void Resize(size_t frames) {
        left.assign(frames, 0.f);
        right.assign(frames, 0.f);
    }
};

// A sound ready to play: either 16-bit stereo PCM in memory, or a file that the device opens
// when the clip first plays (a streamed clip is read as it plays and never held decoded).
// Clips are objects so sources hold them by handle.
class AudioClip : public Object {
  public:
    AudioClip(std::string name, const StereoBuffer& buffer);
    AudioClip(std::string name, std::string path, float seconds, bool streamed);

    const std::string& Name() const { return _name; }
    int SampleRate() const { return _sampleRate; }
    size_t Frames() const { return _samples.size() / 2; }
    float Length() const { return _seconds; }
    // Interleaved left/right; empty for a clip played from its file.
    const std::vector<int16_t>& Samples() const { return _samples; }
    const std::string& Path() const { return _path; }
    bool Streamed() const { return _streamed; }

    // The clip as a RIFF/WAVE file image.
    std::vector<uint8_t> ToWav() const;
    bool WriteWav(const std::string& path) const;

  private:
    std::string _name;
    int _sampleRate;
    std::vector<int16_t> _samples;
    std::string _path;
    float _seconds;
    bool _streamed = false;
};

}  // namespace engine
