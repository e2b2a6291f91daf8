#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace engine {

// 64-bit hash of bytes, fast enough to check a whole screen's raster as it is read. Stable
// across runs and builds, so it may name files and keys kept on disk.
uint64_t Hash64(std::span<const uint8_t> bytes, uint64_t seed = 0);

inline uint64_t Hash64(std::string_view text, uint64_t seed = 0) {
    return Hash64(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), seed);
}

}  // namespace engine
