#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Renderer.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Rasterised strings for the UI: one texture per string, font, pixel size, wrap width and
// outline, kept while drawn and freed after EVICT_AFTER_FRAMES frames unseen. Glyphs are white;
// the colour is applied when drawing, so colour and fade tweens never re-rasterise.
class TextCache final : public EngineSystem {
  public:
    static constexpr uint64_t EVICT_AFTER_FRAMES = 120;

    struct Key {
        std::string font;
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;  // pixels; 0 for one line per '\n'
        int outline = 0;    // pixels
        int align = 0;      // 0 left, 1 centre, 2 right, for wrapped lines
        bool operator==(const Key&) const = default;
    };
    // The fill, and the outline texture with `outline` extra pixels on every side.
    struct Entry {
        TextureId fill = 0;
        TextureId outline = 0;
        PixelSize size{};
        uint64_t lastUsed = 0;
    };

    static TextCache& Current();
    ~TextCache() override;

    // Nothing (zero textures) when the font cannot be opened or the text is empty.
    const Entry& Get(Renderer& renderer, const Key& key);
    size_t Count() const { return _entries.size(); }
    // Rasterisations so far, for checking that steady text is not redrawn.
    uint64_t Rasterisations() const { return _rasterisations; }

    // Frees every string now; labels raster theirs again when next drawn. Fonts stay open.
    void Clear();

    // Fonts tried, in order, for characters the main font lacks: paths separated by ':'.
    void SetFallbackFonts(std::string list);
    // Font files read so far: each once, whatever sizes and outlines are opened from it.
    size_t FontFilesRead() const { return _files.size(); }

    void OnEndOfFrame() override;

  private:
    struct KeyHash {
        size_t operator()(const Key& k) const;
    };
    // A font file mapped into memory once, for every face opened from it; unmapped last.
    struct MappedFile {
        void* data = nullptr;
        size_t size = 0;
        ~MappedFile();
    };
    // nullptr where the file cannot be mapped (an asset inside a package): opened by path then.
    const MappedFile* Mapped(const std::string& path);
    TTF_Font* Font(const std::string& path, int pixelSize, int outline);
    Entry Rasterise(Renderer& renderer, const Key& key);
    Entry RasteriseRuns(Renderer& renderer, const Key& key);
    const std::vector<std::string>& FallbackFonts();
    void Faces(const Key& key, int outline, std::vector<TTF_Font*>& faces);
    void Forget();

    Renderer* _renderer = nullptr;
    std::unordered_map<Key, Entry, KeyHash> _entries;
    // Before the fonts, so they are closed before their files go.
    std::unordered_map<std::string, std::unique_ptr<MappedFile>> _files;
    std::unordered_map<std::string, TTF_Font*> _fonts;
    std::string _fallbackList = EMBER_FALLBACK_FONTS;
    std::vector<std::string> _fallbacks;
    bool _fallbacksChecked = false;
    uint64_t _frame = 0;
    uint64_t _rasterisations = 0;
};

}  // namespace engine
