#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "platform/render/Renderer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// For SDL's software renderer: copies of textures with a colour multiplied into their pixels.
// SDL blits a plain texture several times faster than one it has to colour pixel by pixel, and
// most colours (a label's, an outline's) stay the same frame after frame.
class SdlTintCopies {
  public:
    explicit SdlTintCopies(SDL_Renderer* renderer) : _renderer(renderer) {}
    ~SdlTintCopies();
    SdlTintCopies(const SdlTintCopies&) = delete;
    SdlTintCopies& operator=(const SdlTintCopies&) = delete;

    // The texture's pixels times the colour (RGBA bytes), made on first use; nullptr if SDL
    // cannot make it.
    SDL_Texture* Get(TextureId texture, const SDL_Surface& pixels, uint32_t rgba, uint64_t frame);
    void Forget(TextureId texture);
    // Frees copies not drawn for a while.
    void Evict(uint64_t frame);

    static constexpr uint64_t EVICT_AFTER_FRAMES = 120;

  private:
    struct Key {
        TextureId texture;
        uint32_t rgba;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<uint64_t>{}((static_cast<uint64_t>(k.texture) << 32) ^ k.rgba);
        }
    };
    struct Copy {
        SDL_Texture* texture;
        uint64_t lastUsed;
    };

    SDL_Renderer* _renderer;
    std::unordered_map<Key, Copy, KeyHash> _copies;
};

}  // namespace engine
