/*
 * Turns a sprite and the way it is drawn into a rounded key and hands out the texture stored under
 * it, rasterising or loading on a miss. Requests stamp their entry with the current frame;
 * EndFrame moves the frame on and frees old entries. A Slot keeps an entry's address between
 * requests, and the generation, changed at each freeing, tells when that address must not be used.
 */
#include "platform/render/TextureCache.h"

#include <algorithm>
#include <functional>

#include "platform/Engine.h"

namespace engine {

size_t TextureCache::KeyHash::operator()(const Key& k) const {
    size_t h = std::hash<const void*>{}(k.sprite);
    for (size_t v : {size_t(k.width), size_t(k.height), size_t(k.rotation), size_t(k.tint),
                     size_t(k.flipX) * 2 + k.flipY})
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

TextureCache::Key TextureCache::KeyOf(const Sprite& sprite, const RasterVariant& v) {
    // A PNG has one texture whatever size it is drawn at.
    if (!sprite.IsVector()) return {&sprite, 0, 0, 0, 0, false, false};
    auto byte = [](float c) { return static_cast<uint32_t>(Clamp01(c) * 255 + 0.5f); };
    const uint32_t tint =
        byte(v.tint.r) << 24 | byte(v.tint.g) << 16 | byte(v.tint.b) << 8 | byte(v.tint.a);
    const float turn = v.rotation * 100;
    // Rounds half away from zero, as the cast alone would cut towards it: -1.236° gives -123.6,
    // then -124. Turns that round alike share the raster made for the first of them.
    const int rotation = static_cast<int>(turn < 0 ? turn - 0.5f : turn + 0.5f);
    return {&sprite, v.size.width, v.size.height, rotation, tint, v.flipX, v.flipY};
}

uint64_t TextureCache::NextGeneration() {
    // One counter serves all caches, so a slot filled by one never matches another. It hands out 1
    // first, which keeps a fresh slot's 0 from matching.
    static uint64_t generation = 0;
    return ++generation;
}

TextureCache::~TextureCache() {
    NextGeneration();
    for (auto& [key, entry] : _entries)
        if (entry.texture) _renderer.DestroyTexture(entry.texture);
}

TextureId TextureCache::GetVariant(const Sprite& sprite, const RasterVariant& variant) {
    return Find(KeyOf(sprite, variant), sprite, variant).texture;
}

TextureId TextureCache::GetVariant(const Sprite& sprite, const RasterVariant& variant, Slot& slot) {
    const Key key = KeyOf(sprite, variant);
    if (slot.entry && slot.generation == _generation && slot.key == key) {
        // The short path must stamp the entry too, or a texture drawn every frame would look
        // unused.
        slot.entry->lastUsed = _frame;
        return slot.entry->texture;
    }
    slot.entry = &Find(key, sprite, variant);
    slot.key = key;
    slot.generation = _generation;
    return slot.entry->texture;
}

TextureCache::Entry& TextureCache::Find(const Key& key, const Sprite& sprite,
                                        const RasterVariant& variant) {
    if (auto it = _entries.find(key); it != _entries.end()) {
        it->second.lastUsed = _frame;
        return it->second;
    }
    if (sprite.IsVector() && (variant.size.width <= 0 || variant.size.height <= 0)) {
        // An SVG without area gets this shared entry, kept outside the map, so nothing is
        // rasterised or freed for it.
        static Entry none{0, 0, 0};
        return none;
    }
    const TextureId texture =
        sprite.IsVector()
            ? _renderer.LoadSvg(variant.Transforms()
                                    ? SvgVariantText(sprite.Source(), sprite.ViewBox(), variant)
                                    : sprite.Source(),
                                RasterBounds(variant), variant.tint)
            : _renderer.LoadPng(sprite.Source());
    const PixelSize size = _renderer.TextureSize(texture);
    const size_t bytes = static_cast<size_t>(size.width) * size.height * 4;
    // A failure is remembered too, so it is logged once and not retried every frame.
    return _entries.emplace(key, Entry{texture, _frame, bytes}).first->second;
}

void TextureCache::EndFrame() {
    ++_frame;
    const void* scene = Engine::HasCurrent() ? &Engine::Current().ActiveScene() : nullptr;
    if (scene != _scene && _scene) {
        _scene = scene;
        // With _frame now 11, entries drawn in frame 10 stay (10 + 1 < 11 is false) and those last
        // drawn in frame 9 may go.
        return FreeUnused(1);
    }
    _scene = scene;
    if (_frame % 60 == 0) FreeUnused(EVICT_AFTER_FRAMES);
}

void TextureCache::FreeUnused(uint64_t frames) {
    _unused.clear();
    for (auto it = _entries.begin(); it != _entries.end(); ++it)
        if (it->second.texture && it->second.lastUsed + frames < _frame) _unused.push_back(it);
    std::sort(_unused.begin(), _unused.end(),
              [](auto a, auto b) { return a->second.lastUsed > b->second.lastUsed; });
    size_t kept = 0;
    for (auto it : _unused) {
        // Newest first, what fits is kept: of 200, 100 and 40 KB, the 100 is freed and the 40
        // still stays.
        if (kept + it->second.bytes <= UNUSED_BYTES_KEPT) {
            kept += it->second.bytes;
            continue;
        }
        _renderer.DestroyTexture(it->second.texture);
        _entries.erase(it);
        _generation = NextGeneration();
    }
}

}  // namespace engine
