/*
 * Converts float stereo to interleaved 16-bit samples and writes them out as a WAV image with a
 * 44-byte header. A clip made from a path holds no samples, so its image is a header with no data.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <fstream>

#include "platform/log/Log.h"

namespace engine {
namespace {

// Clamping comes first because a louder value would not fit in 16 bits. 1 gives 32767, -1 gives
// -32767 and 0.5 gives 16384.
int16_t ToPcm(float v) {
    float clamped = std::clamp(v, -1.f, 1.f);
    return static_cast<int16_t>(std::lround(clamped * 32767.f));
}

// Lowest byte first, as WAV requires, whatever the machine's own order: 0x01020304 becomes 04 03
// 02 01.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>((v >> (8 * i)) & 0xFF));
}
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v & 0xFF));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

// Needs a sample rate above zero and a right channel at least as long as the left, which sets the
// frame count. 22050 frames at 44100 last 0.5 seconds.
AudioClip::AudioClip(std::string name, const StereoBuffer& buffer)
    : _name(std::move(name)),
      _sampleRate(buffer.sampleRate),
      _seconds(static_cast<float>(buffer.Frames()) / static_cast<float>(buffer.sampleRate)) {
    _samples.reserve(buffer.Frames() * 2);
    for (size_t i = 0; i < buffer.Frames(); ++i) {
        _samples.push_back(ToPcm(buffer.left[i]));
        _samples.push_back(ToPcm(buffer.right[i]));
    }
}

// The file is not opened here, so the length is the caller's, with negatives raised to 0.
AudioClip::AudioClip(std::string name, std::string path, float seconds, bool streamed)
    : _name(std::move(name)),
      _sampleRate(44100),
      _path(std::move(path)),
      _seconds(std::max(0.f, seconds)),
      _streamed(streamed) {}

std::vector<uint8_t> AudioClip::ToWav() const {
    const uint32_t dataBytes = static_cast<uint32_t>(_samples.size() * sizeof(int16_t));
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: 44 - 8 = 36.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, 16);
    PutU16(out, 1);  // PCM
    PutU16(out, 2);
    PutU32(out, static_cast<uint32_t>(_sampleRate));
    // Bytes per second: two channels of two bytes make 4 per frame, so 44100 gives 176400.
    PutU32(out, static_cast<uint32_t>(_sampleRate) * 4);
    PutU16(out, 4);
    PutU16(out, 16);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (int16_t s : _samples) PutU16(out, static_cast<uint16_t>(s));
    return out;
}

bool AudioClip::WriteWav(const std::string& path) const {
    std::ofstream file(path, std::ios::binary);
    std::vector<uint8_t> bytes = ToWav();
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open as well as a failed write.
    if (!file) {
        LogWarning("Could not write {}", path);
        return false;
    }
    return true;
}

}  // namespace engine
