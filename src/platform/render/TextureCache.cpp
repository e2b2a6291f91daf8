#include "platform/render/TextureCache.h"

#include <functional>

namespace engine {

size_t TextureCache::KeyHash::operator()(const Key& k) const {
    const size_t h = std::hash<const void*>{}(k.sprite);
    return h ^ (static_cast<size_t>(k.width) * 0x9E3779B1u + static_cast<size_t>(k.height) * 31u +
                (h << 6) + (h >> 2));
}

TextureCache::~TextureCache() {
    for (auto& [key, entry] : _entries)
        if (entry.texture) _renderer.DestroyTexture(entry.texture);
}

TextureId TextureCache::Get(const Sprite& sprite, PixelSize size) {
    // A PNG has one texture whatever size it is drawn at.
    const Key key{&sprite, sprite.IsVector() ? size.width : 0, sprite.IsVector() ? size.height : 0};
    if (auto it = _entries.find(key); it != _entries.end()) {
        it->second.lastUsed = _frame;
        return it->second.texture;
    }
    if (sprite.IsVector() && (size.width <= 0 || size.height <= 0)) return 0;
    const TextureId texture = sprite.IsVector() ? _renderer.LoadSvg(sprite.Source(), size)
                                                : _renderer.LoadPng(sprite.Source());
    // A failure is remembered too, so it is logged once and not retried every frame.
    _entries.emplace(key, Entry{texture, _frame});
    return texture;
}

void TextureCache::EndFrame() {
    ++_frame;
    if (_frame % 60 != 0) return;
    for (auto it = _entries.begin(); it != _entries.end();) {
        if (it->second.texture && it->second.lastUsed + EVICT_AFTER_FRAMES < _frame) {
            _renderer.DestroyTexture(it->second.texture);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
