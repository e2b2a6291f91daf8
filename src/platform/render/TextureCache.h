#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"
#include "platform/render/SvgVariant.h"

namespace engine {

// Textures of sprites for one renderer: an SVG is rasterised once per pixel size (and variant)
// asked for, a PNG is loaded once. Textures left unused for a while are freed, all but the most
// recently used ones that fit a small budget, so ask every frame rather than keeping an id.
class TextureCache {
    struct Key {
        const Sprite* sprite;
        int width, height;
        int rotation;   // hundredths of a degree
        uint32_t tint;  // RGBA bytes
        bool flipX, flipY;
        bool operator==(const Key&) const = default;
    };
    struct Entry {
        TextureId texture;
        uint64_t lastUsed;
        size_t bytes;
    };

  public:
    // A caller's memo of its last answer, so asking again for the same raster skips the lookup.
    class Slot {
        friend class TextureCache;
        Key key{};
        Entry* entry = nullptr;
        uint64_t generation = 0;
    };

    explicit TextureCache(Renderer& renderer)
        : _renderer(renderer), _generation(NextGeneration()) {}
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // 0 when the picture cannot be read (logged once).
    TextureId Get(const Sprite& sprite, PixelSize size) {
        return GetVariant(sprite, RasterVariant{size});
    }
    // An SVG turned, mirrored and tinted in its raster, of RasterBounds(variant) pixels. A PNG
    // has one plain texture whatever is asked.
    TextureId GetVariant(const Sprite& sprite, const RasterVariant& variant);
    TextureId GetVariant(const Sprite& sprite, const RasterVariant& variant, Slot& slot);
    // Called once a frame; frees what has not been drawn for EVICT_AFTER_FRAMES frames, but for
    // the most recently drawn of those that fit in UNUSED_BYTES_KEPT: small rasters of puffs and
    // sparkles that come back every few seconds are not rasterised again each time. On the
    // first frame of a new scene, what that frame did not draw goes at once (within the same
    // budget): the last scene's backdrop is not held beside the new one's.
    void EndFrame();
    size_t Count() const { return _entries.size(); }

    static constexpr uint64_t EVICT_AFTER_FRAMES = 180;
    static constexpr size_t UNUSED_BYTES_KEPT = 256 * 1024;

  private:
    static Key KeyOf(const Sprite& sprite, const RasterVariant& variant);
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    using Entries = std::unordered_map<Key, Entry, KeyHash>;
    Entry& Find(const Key& key, const Sprite& sprite, const RasterVariant& variant);
    // Frees entries not drawn in the last `frames` frames, but for the budget.
    void FreeUnused(uint64_t frames);
    // Moves on whenever any cache is made or frees an entry, so no memo outlives its entry.
    static uint64_t NextGeneration();

    Renderer& _renderer;
    Entries _entries;
    std::vector<Entries::iterator> _unused;  // kept between calls so freeing allocates nothing
    uint64_t _generation;
    uint64_t _frame = 0;
    const void* _scene = nullptr;  // the engine's active scene at the last frame's end
};

}  // namespace engine
