/*
 * Turns strings into textures once and hands them out again while they stay in use. Get looks the
 * key up and rasterises on a miss, with the main font alone where it has every character and
 * otherwise run by run over the fallback faces. Entries belong to one renderer and are dropped
 * when it changes, while faces and mapped files are kept for the life of the cache. The end of
 * each frame advances the clock that eviction goes by.
 */
#include "platform/ui/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <unordered_set>

#include "platform/log/Log.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/TextRuns.h"

namespace engine {
namespace {

// Font files past this are not fonts the game ships or falls back on.
constexpr off_t kMaxFontBytes = 64 << 20;

void Mix(size_t& seed, size_t value) {
    // The shifted seed makes the order of the fields count; with a plain XOR, equal values in two
    // fields would cancel out.
    seed ^= value + 0x9e3779b9 + (seed << 6) + (seed >> 2);
}

SDL_Surface* Render(TTF_Font* font, const std::string& text, int wrapWidth, int align) {
    static constexpr SDL_Color kWhite{255, 255, 255, 255};
    // Alignment is state kept on the face, which strings of other alignments share, so it is set
    // before each render.
    TTF_SetFontWrappedAlign(font, align == 1   ? TTF_WRAPPED_ALIGN_CENTER
                                  : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                                               : TTF_WRAPPED_ALIGN_LEFT);
    return TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), kWhite,
                                          static_cast<Uint32>(wrapWidth));
}

}  // namespace

size_t TextCache::KeyHash::operator()(const Key& k) const {
    size_t seed = std::hash<std::string>{}(k.text);
    Mix(seed, std::hash<std::string>{}(k.font));
    Mix(seed, static_cast<size_t>(k.pixelSize));
    Mix(seed, static_cast<size_t>(k.wrapWidth));
    Mix(seed, static_cast<size_t>(k.outline));
    Mix(seed, static_cast<size_t>(k.align));
    return seed;
}

TextCache& TextCache::Current() {
    return Engine::Current().GetOrAddSystem<TextCache>();
}

TextCache::~TextCache() {
    // Textures die with their renderer; only the fonts are ours.
    for (auto& [name, font] : _fonts)
        if (font) TTF_CloseFont(font);
}

TextCache::MappedFile::~MappedFile() {
    if (data) munmap(data, size);
}

// Each size and outline is a face of its own; reading the file for each would read and seek
// through it again every time.
const TextCache::MappedFile* TextCache::Mapped(const std::string& path) {
    // A path that could not be mapped is kept as nullptr, so it is not tried again.
    if (auto it = _files.find(path); it != _files.end()) return it->second.get();
    std::unique_ptr<MappedFile> file;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat info {};
    // An empty file cannot be mapped, and the upper limit also keeps the size within the int that
    // SDL_RWFromConstMem takes.
    if (fd >= 0 && fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0 &&
        info.st_size <= kMaxFontBytes) {
        void* data =
            mmap(nullptr, static_cast<size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (data != MAP_FAILED) {
            file = std::make_unique<MappedFile>();
            file->data = data;
            file->size = static_cast<size_t>(info.st_size);
        }
    }
    // A mapping outlives its descriptor, so the file can be closed whether or not mapping worked.
    if (fd >= 0) close(fd);
    return (_files[path] = std::move(file)).get();
}

// An outlined face is a font of its own: changing a font's outline empties its glyph cache, so
// drawing fill and outline with one font would load and hint every glyph twice per string.
TTF_Font* TextCache::Font(const std::string& path, int pixelSize, int outline) {
    // Size and outline are part of the name: a.ttf at 32 pixels with outline 2 is kept as
    // "a.ttf#32#2".
    const std::string name = path + "#" + std::to_string(pixelSize) + "#" + std::to_string(outline);
    // Failures are stored as nullptr too, so a font that cannot be opened is logged once and not
    // on every draw.
    if (auto it = _fonts.find(name); it != _fonts.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        LogError("text: cannot start SDL_ttf: {}", TTF_GetError());
        return _fonts[name] = nullptr;
    }
    const MappedFile* file = Mapped(path);
    // SDL reads the mapped bytes in place, so the mapping must outlive the face. The 1 hands the
    // stream to SDL_ttf, which closes it along with the font.
    TTF_Font* font =
        file ? TTF_OpenFontRW(SDL_RWFromConstMem(file->data, static_cast<int>(file->size)), 1,
                              pixelSize)
             : TTF_OpenFont(path.c_str(), pixelSize);
    if (!font) LogError("text: cannot open font {}: {}", path, TTF_GetError());
    if (font && outline > 0) TTF_SetFontOutline(font, outline);
    return _fonts[name] = font;
}

// Fallback faces that are not installed are named once and then left out: their characters
// keep the main font's box.
const std::vector<std::string>& TextCache::FallbackFonts() {
    if (_fallbacksChecked) return _fallbacks;
    _fallbacksChecked = true;
    std::istringstream list(_fallbackList);
    for (std::string path; std::getline(list, path, ':');) {
        if (path.empty()) continue;
        if (Mapped(path)) {
            _fallbacks.push_back(path);
        } else if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
            // Opened just to learn that SDL can find it; Font opens it again by path.
            SDL_RWclose(file);
            _fallbacks.push_back(path);
        } else {
            LogWarning("text: fallback font {} is missing", path);
        }
    }
    return _fallbacks;
}

void TextCache::SetFallbackFonts(std::string list) {
    _fallbackList = std::move(list);
    _fallbacks.clear();
    _fallbacksChecked = false;
    Forget();
}

void TextCache::Faces(const Key& key, int outline, std::vector<TTF_Font*>& faces) {
    // The main font comes first and the fallbacks follow in list order. A run remembers its face
    // by index, so the fill and outline lists must be built in the same order.
    faces.assign(1, Font(key.font, key.pixelSize, outline));
    for (const std::string& path : FallbackFonts())
        faces.push_back(Font(path, key.pixelSize, outline));
}

TextCache::Entry TextCache::Rasterise(Renderer& renderer, const Key& key) {
    Entry entry;
    TTF_Font* font = Font(key.font, key.pixelSize, 0);
    if (!font || key.text.empty()) return entry;
    if (!TextRuns::Covers(font, key.text)) return RasteriseRuns(renderer, key);
    ++_rasterisations;
    SDL_Surface* fill = Render(font, key.text, key.wrapWidth, key.align);
    if (!fill) {
        LogWarning("text: cannot draw \"{}\": {}", key.text, TTF_GetError());
        return entry;
    }
    entry.fill = renderer.CreateTexture(fill);
    // The fill's size alone is recorded; whoever draws the outline adds its margin.
    entry.size = {fill->w, fill->h};
    SDL_FreeSurface(fill);
    TTF_Font* outlined = key.outline > 0 ? Font(key.font, key.pixelSize, key.outline) : nullptr;
    if (outlined) {
        // Room for the border on both sides, so the outlined lines can break where the fill's do:
        // a wrap of 200 with outline 3 becomes 206. Zero stays zero, as it means no wrapping.
        const int wrap = key.wrapWidth > 0 ? key.wrapWidth + 2 * key.outline : 0;
        if (SDL_Surface* outline = Render(outlined, key.text, wrap, key.align)) {
            entry.outline = renderer.CreateTexture(outline);
            SDL_FreeSurface(outline);
        }
    }
    return entry;
}

// Text the main font lacks characters of: laid out run by run over the fallback faces.
TextCache::Entry TextCache::RasteriseRuns(Renderer& renderer, const Key& key) {
    Entry entry;
    std::vector<TTF_Font*> faces;
    Faces(key, 0, faces);
    // TextRuns queries the faces without checking the fallbacks for null, so one that failed to
    // open leaves the entry empty.
    if (std::find(faces.begin(), faces.end(), nullptr) != faces.end()) return entry;
    ++_rasterisations;
    const TextRuns runs(key.text, faces, key.wrapWidth, key.align);
    SDL_Surface* fill = runs.Render();
    if (!fill) return entry;
    entry.fill = renderer.CreateTexture(fill);
    entry.size = {fill->w, fill->h};
    SDL_FreeSurface(fill);
    if (key.outline <= 0) return entry;
    // The runs hold a span over this vector, so from here on they see the outlined faces. The fill
    // must be rendered before this; the outline needs just the positions already laid out. The
    // count is unchanged, so the vector refills in place and the span stays valid.
    Faces(key, key.outline, faces);
    if (std::find(faces.begin(), faces.end(), nullptr) != faces.end()) return entry;
    if (SDL_Surface* outline = runs.RenderOutline(faces, key.outline)) {
        entry.outline = renderer.CreateTexture(outline);
        SDL_FreeSurface(outline);
    }
    return entry;
}

const TextCache::Entry& TextCache::Get(Renderer& drawer, const Key& key) {
    // Textures are kept under the renderer that owns them, so drawers with the same owner share
    // entries.
    Renderer& renderer = drawer.TextureOwner();
    if (&renderer != _renderer) {
        Forget();
        _renderer = &renderer;
    }
    auto it = _entries.find(key);
    // An empty result is stored as well, so a string that cannot be drawn is not tried again each
    // frame.
    if (it == _entries.end()) it = _entries.emplace(key, Rasterise(renderer, key)).first;
    it->second.lastUsed = _frame;
    return it->second;
}

void TextCache::Clear() {
    // Textures die with their renderer; a replaced one has taken them already.
    if (_renderer && &RenderSystem::Current().GetRenderer() == _renderer)
        for (const auto& [key, entry] : _entries) {
            if (entry.fill) _renderer->DestroyTexture(entry.fill);
            if (entry.outline) _renderer->DestroyTexture(entry.outline);
        }
    Forget();
}

void TextCache::Forget() {
    _entries.clear();
}

void TextCache::OnEndOfFrame() {
    ++_frame;
    if (!_renderer) return;
    if (&RenderSystem::Current().GetRenderer() != _renderer) {
        Forget();
        // The old renderer is compared by address and not used again; with null here, later frames
        // return early until Get sets a new one.
        _renderer = nullptr;
        return;
    }
    for (auto it = _entries.begin(); it != _entries.end();) {
        // A string last drawn in frame 10 stays while the counter is at most 130 and goes when it
        // reaches 131.
        if (_frame - it->second.lastUsed <= EVICT_AFTER_FRAMES) {
            ++it;
            continue;
        }
        if (it->second.fill) _renderer->DestroyTexture(it->second.fill);
        if (it->second.outline) _renderer->DestroyTexture(it->second.outline);
        it = _entries.erase(it);
    }
}

}  // namespace engine
