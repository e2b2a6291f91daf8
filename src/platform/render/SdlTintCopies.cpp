/*
 * Caches textures with a colour already multiplied in, keyed by source texture and RGBA value. Get
 * stamps a copy with the frame on each request; Evict frees copies by that stamp, Forget those of
 * one source. The cache owns what Get returns, so callers must not destroy it or count on it past
 * either call.
 */
#include "platform/render/SdlTintCopies.h"

#include <SDL.h>

#include "platform/log/Log.h"

namespace engine {

// Must run before the renderer is destroyed, since SDL frees a renderer's textures along with it.
SdlTintCopies::~SdlTintCopies() {
    for (auto& [key, copy] : _copies) SDL_DestroyTexture(copy.texture);
}

SDL_Texture* SdlTintCopies::Get(TextureId texture, const SDL_Surface& pixels, uint32_t rgba,
                                uint64_t frame) {
    if (auto it = _copies.find({texture, rgba}); it != _copies.end()) {
        it->second.lastUsed = frame;
        return it->second.texture;
    }
    SDL_Surface* copy =
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&pixels), SDL_PIXELFORMAT_ARGB8888, 0);
    if (!copy) return nullptr;
    const Uint32 mod[4] = {rgba >> 24, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF};
    for (int y = 0; y < copy->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(copy->pixels) +
                                              static_cast<size_t>(y) * copy->pitch);
        for (int x = 0; x < copy->w; ++x) {
            const Uint32 p = row[x];
            // Adding 127 rounds to nearest: 128 * 127 gives 16383 / 255 = 64, where plain division
            // would give 63.
            auto times = [](Uint32 c, Uint32 m) { return (c * m + 127) / 255; };
            row[x] = times(p >> 24, mod[3]) << 24 | times((p >> 16) & 0xFF, mod[0]) << 16 |
                     times((p >> 8) & 0xFF, mod[1]) << 8 | times(p & 0xFF, mod[2]);
        }
    }
    SDL_Texture* tinted = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STATIC, copy->w, copy->h);
    if (tinted) {
        SDL_UpdateTexture(tinted, nullptr, copy->pixels, copy->pitch);
        SDL_SetTextureBlendMode(tinted, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tinted, SDL_ScaleModeLinear);
        _copies.emplace(Key{texture, rgba}, Copy{tinted, frame});
    } else {
        LogWarning("cannot make a tinted texture: {}", SDL_GetError());
    }
    SDL_FreeSurface(copy);
    return tinted;
}

void SdlTintCopies::Forget(TextureId texture) {
    for (auto it = _copies.begin(); it != _copies.end();) {
        if (it->first.texture == texture) {
            SDL_DestroyTexture(it->second.texture);
            it = _copies.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlTintCopies::Evict(uint64_t frame) {
    for (auto it = _copies.begin(); it != _copies.end();) {
        // Adding to lastUsed avoids the unsigned wrap of a subtraction while frame is below 120. A
        // copy last used on frame 10 survives 130 and goes at 131.
        if (it->second.lastUsed + EVICT_AFTER_FRAMES < frame) {
            SDL_DestroyTexture(it->second.texture);
            it = _copies.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
