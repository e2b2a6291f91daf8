/*
 * Checks how text is split among a main font and its fallbacks, then wrapped, aligned and
 * rasterised. The first tests build TextRuns straight from opened SDL_ttf faces and examine the
 * runs' text, face and position, and the pixels they leave on the rendered surface. The last one
 * goes through a Text component and the shared TextCache, counting rasterisations and log lines.
 * Faces are passed as a list in order of preference, with the main font at index 0.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <climits>
#include <sstream>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextCache.h"
#include "platform/ui/TextRuns.h"
#include "platform/ui/Utf8.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// The game's font and its installed fallbacks, opened at one size.
class TextRunsTest : public ::testing::Test {
  protected:
    static constexpr int kSize = 40;

    TextRunsTest() {
        // SDL_ttf must be up before a font is opened. It is started once and stays up for the
        // tests that follow.
        if (!TTF_WasInit()) TTF_Init();
        faces = Open(0);
    }
    ~TextRunsTest() override { Close(faces); }

    // Opens the main font, then each path of the colon-separated fallback list. A font that fails
    // to open keeps its place as null, so that SetUp can report it. The caller closes the result.
    static std::vector<TTF_Font*> Open(int outline) {
        std::vector<TTF_Font*> opened{TTF_OpenFont(EMBER_FONT_FILE, kSize)};
        std::istringstream list(EMBER_FALLBACK_FONTS);
        for (std::string path; std::getline(list, path, ':');)
            opened.push_back(TTF_OpenFont(path.c_str(), kSize));
        for (TTF_Font* face : opened)
            if (face) TTF_SetFontOutline(face, outline);
        return opened;
    }
    static void Close(const std::vector<TTF_Font*>& opened) {
        for (TTF_Font* face : opened)
            if (face) TTF_CloseFont(face);
    }
    // Checked here because a fatal assertion returns from its function, which gtest does not allow
    // in a constructor.
    void SetUp() override {
        for (TTF_Font* face : faces) ASSERT_NE(face, nullptr) << TTF_GetError();
    }

    // Counts pixels in a rectangle whose alpha is above 64, leaving out faint edges. It expects
    // 32-bit pixels with alpha in the top byte and does no bounds check, so the rectangle must lie
    // within the surface.
    static int Ink(SDL_Surface* s, int x, int y, int w, int h) {
        int count = 0;
        for (int row = y; row < y + h; ++row)
            for (int col = x; col < x + w; ++col) {
                // Rows are pitch bytes apart, which may be more than width times four.
                const auto* line = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(s->pixels) + row * s->pitch);
                count += (line[col] >> 24) > 64;
            }
        return count;
    }

    std::vector<TTF_Font*> faces;
};

TEST_F(TextRunsTest, EveryCharacterIsDrawnByAFaceThatHasIt) {
    const std::string text = "Max Лиза ✓ 李 🍢";
    // If the main font had every character, the fallbacks would not be exercised at all.
    ASSERT_FALSE(TextRuns::Covers(faces[0], text));
    const TextRuns runs(text, faces, 0, 0);
    std::string joined;
    for (const TextRuns::Run& run : runs.Runs()) {
        joined += run.text;
        for (size_t at = 0; at < run.text.size();) {
            // Steps by whole UTF-8 sequences: the Cyrillic letters take two bytes, the Han
            // character three, the emoji four.
            const size_t n = utf8::SequenceLength(run.text, at);
            const char32_t code = utf8::Decode(run.text, at, n);
            EXPECT_TRUE(TTF_GlyphIsProvided32(faces[run.face], code))
                << "U+" << std::hex << static_cast<uint32_t>(code) << " in face " << run.face;
            at += n;
        }
    }
    EXPECT_EQ(joined, text);
    // Each run stays inside the surface and leaves ink there.
    SDL_Surface* fill = runs.Render();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->w, runs.Width());
    EXPECT_EQ(fill->h, runs.Height());
    for (const TextRuns::Run& run : runs.Runs()) {
        // These bounds are fatal assertions because Ink below reads the pixels of the run's
        // rectangle.
        ASSERT_GE(run.x, 0);
        ASSERT_GE(run.y, 0);
        ASSERT_LE(run.x + run.width, fill->w) << run.text;
        ASSERT_LE(run.y + run.height, fill->h) << run.text;
        // A space leaves no ink, so a run of one space is exempt.
        EXPECT_TRUE(run.text == " " || Ink(fill, run.x, run.y, run.width, run.height) > 20)
            << run.text;
    }
    SDL_FreeSurface(fill);
}

TEST_F(TextRunsTest, CharactersNoFaceHasKeepTheBoxAndStillDraw) {
    // A private-use character, and the main font alone as if no fallback were installed.
    const std::string text = "Lisa \U000F0000 李";
    // First with every face, then with the main font alone.
    for (size_t count : {faces.size(), size_t{1}}) {
        const TextRuns runs(text, std::span(faces.data(), count), 0, 0);
        ASSERT_FALSE(runs.Runs().empty());
        SDL_Surface* fill = runs.Render();
        ASSERT_NE(fill, nullptr) << count;
        EXPECT_GT(Ink(fill, 0, 0, fill->w, fill->h), 50);
        SDL_FreeSurface(fill);
        // Joiners and variation selectors never become boxes of their own.
        const TextRuns emoji("🍢\uFE0F", std::span(faces.data(), count), 0, 0);
        const TextRuns bare("🍢", std::span(faces.data(), count), 0, 0);
        EXPECT_EQ(emoji.Width(), bare.Width()) << count;
    }
}

TEST_F(TextRunsTest, BytesThatStartNoCharacterAreDrawnAsTheReplacementCharacter) {
    // A stray lead byte would make SDL_ttf swallow the characters after it; a cut sequence is
    // two such bytes.
    const TextRuns stray("\xF4\xF4Max\xC0 \xE2\x9C", faces, 0, 0);
    const std::string replaced = "\uFFFD\uFFFDMax\uFFFD \uFFFD\uFFFD";
    std::string joined;
    for (const TextRuns::Run& run : stray.Runs()) joined += run.text;
    EXPECT_EQ(joined, replaced);
    EXPECT_EQ(stray.Width(), TextRuns(replaced, faces, 0, 0).Width());
}

TEST_F(TextRunsTest, WrapsAtSpacesAndBetweenHanCharactersWithinTheWidth) {
    struct Case {
        const char* text;
        int wrap;
        size_t minLines;
    } cases[] = {
        {"Лиза Лиза Лиза Лиза", 200, 2},
        {"李李李李李李李李李李", 130, 3},
        {"Max 李李李 🍢🍢 Лиза", 160, 3},
        {"\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4\xF4 Max", 130, 3},
    };
    for (const Case& c : cases) {
        // Each text is wrapped at all three alignments, since shifting a line must not push it out
        // of the width either.
        for (int align : {0, 1, 2}) {
            const TextRuns runs(c.text, faces, c.wrap, align);
            std::vector<int> tops;
            for (const TextRuns::Run& run : runs.Runs()) {
                EXPECT_GE(run.x, 0) << c.text;
                EXPECT_LE(run.x + run.width, c.wrap) << c.text;
                // Counts lines by their tops: only a run lower than the last recorded one starts a
                // new line.
                if (tops.empty() || tops.back() < run.y) tops.push_back(run.y);
            }
            EXPECT_GE(tops.size(), c.minLines) << c.text;
            SDL_Surface* fill = runs.Render();
            ASSERT_NE(fill, nullptr);
            EXPECT_LE(fill->w, c.wrap);
            SDL_FreeSurface(fill);
        }
    }
}

TEST_F(TextRunsTest, WrappedLinesAreAsFullAsTheWidthAllows) {
    // Text that may break anywhere: no line could have taken one more character.
    for (const std::string character : {"李", "\uFFFD"}) {
        std::string text;
        for (int i = 0; i < 13; ++i) text += character;
        const TextRuns runs(text, faces, 130, 0);
        std::vector<std::string> lines;
        // y lives across the whole loop and holds the previous run's top; the first run opens a
        // line in any case.
        for (int y = INT_MIN; const TextRuns::Run& run : runs.Runs()) {
            if (lines.empty() || run.y > y) lines.emplace_back();
            lines.back() += run.text;
            y = run.y;
        }
        ASSERT_GE(lines.size(), 3u) << character;
        // The last line is left out, as it may simply have run out of text. Each other line,
        // measured unwrapped with one more character, must exceed 130.
        for (size_t i = 0; i + 1 < lines.size(); ++i)
            EXPECT_GT(TextRuns(lines[i] + character, faces, 0, 0).Width(), 130) << character << i;
    }
}

TEST_F(TextRunsTest, OutlineSurroundsTheFillByItsWidth) {
    // The outline is a setting of the font itself, so a second set is opened in the same order and
    // the fill faces stay plain.
    const std::vector<TTF_Font*> outlined = Open(3);
    const TextRuns runs("Лиза 李 🍢", faces, 0, 1);
    SDL_Surface* outline = runs.RenderOutline(outlined, 3);
    ASSERT_NE(outline, nullptr);
    // Three pixels on either side add six to both dimensions.
    EXPECT_EQ(outline->w, runs.Width() + 6);
    EXPECT_EQ(outline->h, runs.Height() + 6);
    // The outline reaches past the fill's edges: the runs were placed where their fills are.
    EXPECT_GT(Ink(outline, 0, 0, 3, outline->h), 0);
    EXPECT_GT(Ink(outline, outline->w - 3, 0, 3, outline->h), 0);
    SDL_FreeSurface(outline);
    // The fixture closes only its own faces.
    Close(outlined);
}

class TextFallbackTest : public UiTest {};

TEST_F(TextFallbackTest, MixedNameIsRasterisedOnceAndAMissingFallbackIsNamedOnce) {
    auto* label = MakeRect("name", nullptr, {0.5f, 0.5f}, {}, {600, 100})
                      ->GetGameObject()
                      .AddComponent<Text>();
    label->SetText("Лиза 李 🍢");
    label->SetOutline(Color::Hex(0x3B2A20), 4);
    TextCache& cache = TextCache::Current();
    // The cache is shared by the whole process, so the count is taken relative to this start.
    const uint64_t before = cache.Rasterisations();
    Step(5);
    // Five frames, three scripts and an outline still make one rasterisation.
    EXPECT_EQ(cache.Rasterisations(), before + 1);
    const Vec2 mixed = label->PreferredSize();
    EXPECT_GT(mixed.x, 100);

    LogCapture log;
    cache.SetFallbackFonts("/nonexistent/NoSuch.ttf");
    // A new size, and below it a new string, ask for text that was not drawn before; the missing
    // font must still be logged only once.
    label->SetFontSize(label->FontSize() + 1);
    Step(3);
    label->SetText("李 🍢");
    Step(3);
    int named = 0;
    for (const std::string& line : log.Lines())
        named += line.find("NoSuch.ttf") != std::string::npos;
    EXPECT_EQ(named, 1);
    EXPECT_GT(label->PreferredSize().x, 0);
    // The cache outlives this test, so the real fallbacks are put back.
    cache.SetFallbackFonts(EMBER_FALLBACK_FONTS);
}

}  // namespace
