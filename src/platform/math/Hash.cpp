/*
 * Hashes bytes in shrinking steps: 32-byte blocks over four lanes, then 8-byte words, then single
 * bytes, then a final scramble. An input of 45 bytes takes one block, one word and five bytes.
 */
#include "platform/math/Hash.h"

#include <cstring>

namespace engine {
namespace {

constexpr uint64_t P1 = 0x9E3779B185EBCA87ull, P2 = 0xC2B2AE3D27D4EB4Full,
                   P3 = 0x165667B19E3779F9ull;

uint64_t Rotl(uint64_t v, int r) {
    return (v << r) | (v >> (64 - r));
}

uint64_t Read64(const uint8_t* p) {
    // memcpy reads the word at any alignment, which dereferencing a cast pointer may not.
    uint64_t v;
    std::memcpy(&v, p, 8);
    return v;
}

uint64_t Mix(uint64_t lane, uint64_t word) {
    return Rotl(lane + word * P2, 31) * P1;
}

}  // namespace

uint64_t Hash64(std::span<const uint8_t> bytes, uint64_t seed) {
    const uint8_t* p = bytes.data();
    size_t n = bytes.size();
    uint64_t lanes[4] = {seed + P1 + P2, seed + P2, seed, seed - P1};
    // Four lanes side by side keep the multiplier busy: a screen's raster hashes in a few ms.
    for (; n >= 32; p += 32, n -= 32)
        for (int i = 0; i < 4; ++i) lanes[i] = Mix(lanes[i], Read64(p + 8 * i));
    // The different rotations make the sum depend on which lane holds which value.
    uint64_t h = Rotl(lanes[0], 1) + Rotl(lanes[1], 7) + Rotl(lanes[2], 12) + Rotl(lanes[3], 18) +
                 bytes.size();
    for (; n >= 8; p += 8, n -= 8) h = Rotl(h ^ Mix(0, Read64(p)), 27) * P1 + P3;
    for (; n > 0; ++p, --n) h = Rotl(h ^ (*p * P3), 11) * P1;
    h ^= h >> 33;
    h *= P2;
    h ^= h >> 29;
    h *= P3;
    return h ^ (h >> 32);
}

}  // namespace engine
