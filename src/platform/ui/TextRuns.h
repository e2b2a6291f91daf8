#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace engine {

// A string drawn with several faces: each character with the first face that has it, the main
// face (index 0) for the characters none has, so they still show its missing-glyph box.
// Lines and wrapping are laid out here because SDL_ttf draws one face per call.
class TextRuns {
  public:
    struct Run {
        std::string text;
        size_t face = 0;
        int x = 0, y = 0;  // top left in the fill surface
        int width = 0, height = 0;
    };

    // True when `face` draws every visible character of `text`: the plain one-call path.
    static bool Covers(TTF_Font* face, std::string_view text);

    TextRuns(std::string_view text, std::span<TTF_Font* const> faces, int wrapWidth, int align);

    const std::vector<Run>& Runs() const { return _runs; }
    int Width() const { return _width; }
    int Height() const { return _height; }

    // White glyphs on transparent, as SDL_ttf's blended mode; nullptr when nothing is drawn.
    SDL_Surface* Render() const;
    // The same layout drawn with outlined faces, `outline` pixels larger on every side.
    SDL_Surface* RenderOutline(std::span<TTF_Font* const> outlined, int outline) const;

  private:
    struct Glyph {
        std::string_view bytes;
        size_t face = 0;
        char32_t code = 0;
        int advance = 0;
    };
    std::vector<Glyph> Glyphs(std::string_view line) const;
    int Measure(const std::vector<Glyph>& glyphs, size_t from, size_t to) const;
    static bool BreaksAfter(const std::vector<Glyph>& glyphs, size_t to);
    size_t LongestFit(const std::vector<Glyph>& glyphs, size_t from) const;
    std::vector<std::pair<size_t, size_t>> Wrap(const std::vector<Glyph>& glyphs) const;
    void AddLine(const std::vector<Glyph>& glyphs, size_t from, size_t to, int top);

    std::span<TTF_Font* const> _faces;
    int _wrapWidth = 0;
    std::vector<Run> _runs;
    std::vector<int> _lineWidths;
    std::vector<size_t> _lineFirstRun;
    int _width = 0, _height = 0;
    int _ascent = 0;
};

}  // namespace engine
