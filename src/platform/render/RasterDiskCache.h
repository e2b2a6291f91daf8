#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/math/Math.h"
#include "platform/render/Renderer.h"

namespace engine {

// SVG rasters kept on disk from one start to the next, so a screen seen before is not
// rasterised again. An entry is found by a hash of the SVG text, the raster's size and tint;
// a file whose size, header or checksum does not match is ignored (one log line) and made
// again. Files are written whole under a temporary name, then renamed; the folder is kept
// under a size, the least recently used files going first.
class RasterDiskCache {
  public:
    static constexpr uint64_t DEFAULT_MAX_BYTES = 96ull << 20;
    // Smaller rasters are made faster than a file is opened, and puffs and sparkles come in
    // many random sizes that would only fill the folder.
    static constexpr int MIN_PIXELS = 32 * 32;
    static bool Keeps(PixelSize size) {
        return size.width > 0 && size.height > 0 && size.width * size.height >= MIN_PIXELS;
    }

    explicit RasterDiskCache(std::filesystem::path folder, uint64_t maxBytes = DEFAULT_MAX_BYTES);

    // The raster's RGBA pixels, row by row, when a sound entry holds them; nothing, and no
    // miss counted, for a size the cache does not keep.
    std::optional<PixelBuffer> Load(std::string_view svg, PixelSize size, Color tint);
    // Pixels are RGBA, `pitch` bytes a row.
    void Store(std::string_view svg, PixelSize size, Color tint, const uint8_t* pixels, int pitch);

    const std::filesystem::path& Folder() const { return _folder; }
    // Rasters found, and rasters asked for that had to be made (none, torn or foreign).
    int Hits() const { return _hits; }
    int Misses() const { return _misses; }
    std::filesystem::path PathOf(std::string_view svg, PixelSize size, Color tint) const;

  private:
    struct Key {
        uint64_t hash;
        uint32_t tint;
        PixelSize size;
    };
    static Key KeyOf(std::string_view svg, PixelSize size, Color tint);
    std::filesystem::path PathOf(const Key& key) const;
    void KeepUnderLimit(uint64_t added);

    std::filesystem::path _folder;
    uint64_t _maxBytes;
    std::optional<uint64_t> _bytes;  // in the folder, counted at the first write
    int _hits = 0, _misses = 0;
    bool _warned = false;
    bool _tornWarned = false;
};

// The cache SDL renderers rasterise through; none until the app sets one.
RasterDiskCache* SvgRasterCache();
void SetSvgRasterCache(std::unique_ptr<RasterDiskCache> cache);

}  // namespace engine
