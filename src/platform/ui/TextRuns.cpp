/*
 * Lays out and draws text that needs more than one font face. The constructor does the layout: it
 * splits at newlines, gives each character the first face that has it, wraps, and joins neighbours
 * of the same face into positioned runs. Render and RenderOutline then stamp those runs onto a
 * blank surface that the caller must free. Faces are held as a span, so the caller's array must
 * outlive the object.
 */
#include "platform/ui/TextRuns.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>

#include "platform/ui/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";

// Joiners and variation selectors shape their neighbours; drawn alone they would be boxes.
bool Invisible(char32_t c) {
    // Control characters below the space count too, so a tab is dropped and takes no width.
    return c < 0x20 || (c >= 0x200B && c <= 0x200D) || c == 0x2060 || (c >= 0xFE00 && c <= 0xFE0F);
}

// Scripts written without spaces may break between any two characters.
bool BreaksAnywhere(char32_t c) {
    return c >= 0x2E80;
}

// Glyphs are white, so stacking two runs only keeps the stronger coverage.
void Stamp(SDL_Surface* into, SDL_Surface* run, int x, int y) {
    SDL_Surface* src = run->format->format == SDL_PIXELFORMAT_ARGB8888
                           ? run
                           : SDL_ConvertSurfaceFormat(run, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!src) return;
    // Starts past the rows that fall above the target: at y -3 the first row copied is 3. The
    // columns are clipped the same way.
    for (int row = std::max(0, -y); row < src->h && y + row < into->h; ++row) {
        const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                           row * src->pitch);
        auto* to =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(into->pixels) + (y + row) * into->pitch);
        for (int col = std::max(0, -x); col < src->w && x + col < into->w; ++col) {
            const Uint32 a = from[col] >> 24;
            if (a > (to[x + col] >> 24)) to[x + col] = (a << 24) | 0xFFFFFFu;
        }
    }
    if (src != run) SDL_FreeSurface(src);
}

SDL_Surface* Blank(int width, int height) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    // Transparent white, not black, so a texture filtered at its edges does not pick up dark
    // fringes.
    if (surface) SDL_FillRect(surface, nullptr, 0x00FFFFFFu);
    return surface;
}

SDL_Surface* RenderRun(TTF_Font* face, const std::string& text) {
    static constexpr SDL_Color kWhite{255, 255, 255, 255};
    return TTF_RenderUTF8_Blended(face, text.c_str(), kWhite);
}

}  // namespace

bool TextRuns::Covers(TTF_Font* face, std::string_view text) {
    for (size_t at = 0; at < text.size();) {
        const size_t length = utf8::SequenceLength(text, at);
        const char32_t code = utf8::Decode(text, at, length);
        // Invisible characters are skipped, so a newline or joiner the face lacks does not send
        // the whole text to the fallbacks.
        if (!Invisible(code) && !TTF_GlyphIsProvided32(face, code)) return false;
        at += length;
    }
    return true;
}

TextRuns::TextRuns(std::string_view text, std::span<TTF_Font* const> faces, int wrapWidth,
                   int align)
    : _faces(faces), _wrapWidth(wrapWidth) {
    // Leaves width and height at zero, which makes both render methods return nullptr.
    if (faces.empty() || !faces[0]) return;
    std::vector<std::pair<std::string_view, std::vector<Glyph>>> lines;
    std::vector<bool> used(faces.size(), false);
    used[0] = true;
    // Running up to and including the size keeps empty lines: "a\n" gives "a" and then an empty
    // line, and empty text gives one line.
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        lines.emplace_back(line, Glyphs(line));
        for (const Glyph& g : lines.back().second) used[g.face] = true;
        start = end + 1;
    }
    int descent = 0;
    for (size_t f = 0; f < faces.size(); ++f) {
        // A fallback that no character uses must not make the lines taller.
        if (!used[f]) continue;
        _ascent = std::max(_ascent, TTF_FontAscent(faces[f]));
        // SDL_ttf gives the descent as a negative number below the baseline, hence the sign
        // change.
        descent = std::max(descent, -TTF_FontDescent(faces[f]));
    }
    const int lineHeight = std::max(TTF_FontLineSkip(faces[0]), _ascent + descent);
    int top = 0;
    for (const auto& [line, glyphs] : lines) {
        for (auto [from, to] : Wrap(glyphs)) {
            AddLine(glyphs, from, to, top);
            top += lineHeight;
        }
    }
    // The last line counts its glyph height in place of the line step: two lines with a step of 40
    // and a height of 36 make 76, not 80.
    _height = std::max(top - lineHeight + std::max(TTF_FontHeight(faces[0]), _ascent + descent), 0);
    _width = _lineWidths.empty() ? 0 : *std::max_element(_lineWidths.begin(), _lineWidths.end());
    for (size_t line = 0; line < _lineWidths.size(); ++line) {
        const int spare = _width - _lineWidths[line];
        // In a block 100 wide, a line of 60 has 40 to spare and moves by 20 when centred or 40
        // when right-aligned.
        const int shift = align == 1 ? spare / 2 : align == 2 ? spare : 0;
        // A line's runs end where the next line's begin; the last line takes the rest.
        const size_t last =
            line + 1 < _lineFirstRun.size() ? _lineFirstRun[line + 1] : _runs.size();
        for (size_t r = _lineFirstRun[line]; r < last; ++r) _runs[r].x += shift;
    }
}

std::vector<TextRuns::Glyph> TextRuns::Glyphs(std::string_view line) const {
    std::vector<Glyph> glyphs;
    for (size_t at = 0; at < line.size();) {
        const size_t length = utf8::SequenceLength(line, at);
        Glyph g{line.substr(at, length), 0, utf8::Decode(line, at, length)};
        // A byte that starts no character is drawn as the replacement character it was taken
        // for, so SDL_ttf does not decode it, and the bytes after it, its own way.
        if (g.code == kReplacement) g.bytes = kReplacementBytes;
        at += length;
        if (Invisible(g.code)) continue;
        for (size_t f = 0; f < _faces.size(); ++f) {
            if (TTF_GlyphIsProvided32(_faces[f], g.code)) {
                g.face = f;
                break;
            }
        }
        // Only a first guess for wrapping; a glyph no face has keeps 0.
        if (_wrapWidth > 0)
            TTF_GlyphMetrics32(_faces[g.face], g.code, nullptr, nullptr, nullptr, nullptr,
                               &g.advance);
        glyphs.push_back(g);
    }
    return glyphs;
}

// Measures each stretch of one face as a whole string, as AddLine does, so kerning inside it
// counts and wrapping agrees with the final widths.
int TextRuns::Measure(const std::vector<Glyph>& glyphs, size_t from, size_t to) const {
    int total = 0;
    std::string part;
    for (size_t i = from; i < to;) {
        size_t j = i;
        part.clear();
        while (j < to && glyphs[j].face == glyphs[i].face) part.append(glyphs[j].bytes), ++j;
        int w = 0;
        if (TTF_SizeUTF8(_faces[glyphs[i].face], part.c_str(), &w, nullptr) == 0) total += w;
        i = j;
    }
    return total;
}

bool TextRuns::BreaksAfter(const std::vector<Glyph>& glyphs, size_t to) {
    // The end is tested first because glyphs[to] does not exist there. The caller must pass a
    // position above 0.
    return to == glyphs.size() || glyphs[to - 1].code == ' ' ||
           BreaksAnywhere(glyphs[to - 1].code) || BreaksAnywhere(glyphs[to].code);
}

// The most glyphs from `from` on whose width, without trailing spaces, fits. A longer piece is
// never narrower, so the search starts where the glyphs' own advances say the line ends, steps
// out by doubling until that is passed, and then halves: a line costs a few measures rather
// than one per glyph.
size_t TextRuns::LongestFit(const std::vector<Glyph>& glyphs, size_t from) const {
    const auto fits = [&](size_t to) {
        while (to > from && glyphs[to - 1].code == ' ') --to;
        return Measure(glyphs, from, to) <= _wrapWidth;
    };
    const size_t n = glyphs.size();
    size_t guess = from + 1;
    for (int width = glyphs[from].advance;
         guess < n && width + glyphs[guess].advance <= _wrapWidth;)
        width += glyphs[guess++].advance;
    // From here on, fit is a length known to fit and over one known not to; n + 1 stands for none
    // found yet. The start itself counts as fitting, since it measures nothing.
    size_t fit = from, over = n + 1;
    if (fits(guess)) {
        // From a guess of 10 this tries 11, 13, 17 and so on, until one is too wide or the text
        // ends.
        for (size_t step = 1, to = guess; over == n + 1; step *= 2) {
            fit = to;
            // Without this return, a line that fits whole would be tried at n for ever.
            if (fit == n) return n;
            to = std::min(fit + step, n);
            if (!fits(to)) over = to;
        }
    } else {
        over = guess;
        for (size_t step = 1;; step *= 2) {
            // Steps back through 9, 7, 3 from a guess of 10; the min keeps the unsigned
            // subtraction from passing the start.
            const size_t to = over - std::min(step, over - from);
            if (to == from || fits(to)) {
                fit = to;
                break;
            }
            over = to;
        }
    }
    while (over - fit > 1) {
        const size_t mid = fit + (over - fit) / 2;
        (fits(mid) ? fit : over) = mid;
    }
    return fit;
}

// Greedy: as many words (or characters, where words do not fit or scripts have none) as fit.
std::vector<std::pair<size_t, size_t>> TextRuns::Wrap(const std::vector<Glyph>& glyphs) const {
    std::vector<std::pair<size_t, size_t>> lines;
    const size_t n = glyphs.size();
    size_t from = 0;
    while (_wrapWidth > 0 && from < n) {
        const size_t fit = LongestFit(glyphs, from);
        if (fit == n) break;
        // Goes back to the last place a break is allowed. If 8 glyphs of "hello world" fit, the
        // cut moves back to 6, just after the space.
        size_t cut = fit;
        while (cut > from && !BreaksAfter(glyphs, cut)) --cut;
        // No break was found, so the word is cut where the width ends. Taking at least one glyph
        // keeps the loop moving when even that is too wide.
        if (cut == from) cut = std::max(fit, from + 1);
        lines.emplace_back(from, cut);
        while (cut < n && glyphs[cut].code == ' ') ++cut;
        from = cut;
        // Nothing but spaces was left, so no empty line is added for them.
        if (from >= n) return lines;
    }
    // The remainder, or the whole line when not wrapping. An empty line yields an empty range,
    // which still takes up a line's height.
    lines.emplace_back(from, n);
    return lines;
}

void TextRuns::AddLine(const std::vector<Glyph>& glyphs, size_t from, size_t to, int top) {
    while (to > from && glyphs[to - 1].code == ' ' && _wrapWidth > 0) --to;
    // Recorded even for a line without runs, so this list and the widths stay index for index.
    _lineFirstRun.push_back(_runs.size());
    int x = 0;
    for (size_t i = from; i < to;) {
        Run run;
        run.face = glyphs[i].face;
        size_t j = i;
        while (j < to && glyphs[j].face == run.face) run.text.append(glyphs[j].bytes), ++j;
        TTF_Font* face = _faces[run.face];
        TTF_SizeUTF8(face, run.text.c_str(), &run.width, &run.height);
        run.x = x;
        // Puts the faces on one baseline: with a tallest ascent of 30, a face of ascent 24 starts
        // 6 pixels lower.
        run.y = top + _ascent - TTF_FontAscent(face);
        x += run.width;
        _runs.push_back(std::move(run));
        i = j;
    }
    _lineWidths.push_back(x);
}

SDL_Surface* TextRuns::Render() const {
    if (_width <= 0 || _height <= 0) return nullptr;
    SDL_Surface* surface = Blank(_width, _height);
    if (!surface) return nullptr;
    for (const Run& run : _runs) {
        if (SDL_Surface* drawn = RenderRun(_faces[run.face], run.text)) {
            Stamp(surface, drawn, run.x, run.y);
            SDL_FreeSurface(drawn);
        }
    }
    return surface;
}

SDL_Surface* TextRuns::RenderOutline(std::span<TTF_Font* const> outlined, int outline) const {
    if (_width <= 0 || _height <= 0 || outlined.size() < _faces.size()) return nullptr;
    // The margin on every side matches the one the label adds around its fill quad.
    SDL_Surface* surface = Blank(_width + 2 * outline, _height + 2 * outline);
    if (!surface) return nullptr;
    for (const Run& run : _runs) {
        TTF_Font* face = outlined[run.face];
        SDL_Surface* drawn = face ? RenderRun(face, run.text) : nullptr;
        // A run whose outline cannot be drawn is left out, and the others keep theirs.
        if (!drawn) continue;
        // Centred on the fill run, whatever SDL_ttf adds around an outlined face.
        Stamp(surface, drawn, run.x + outline - (drawn->w - run.width) / 2,
              run.y + outline - (drawn->h - run.height) / 2);
        SDL_FreeSurface(drawn);
    }
    return surface;
}

}  // namespace engine
