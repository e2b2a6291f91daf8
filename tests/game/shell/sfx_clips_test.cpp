/*
 * Renders the game's sound clips and checks their length, level, offset and loop seam, then that
 * the files the game plays agree with them. The clips are rendered in parallel on first use and
 * shared by the tests, which find them by index or by name. Broken scores go straight to the
 * renderer instead. Two tests bring in outside judges: sox, when it is installed, and SDL2_mixer,
 * which opens the files on a dummy audio driver.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <future>
#include <string>

#include "game/shell/GameSounds.h"
#include "game/shell/SoundScores.h"
#include "platform/resources/Resources.h"
#include "support/scratch_dir.h"

using namespace engine;

namespace {

// Every clip straight from the synthesiser, rendered once for all the tests of this file.
const std::vector<std::unique_ptr<AudioClip>>& Rendered() {
    // Filled once, on the first call. The renders run on their own threads but are collected by
    // index, so entry i here belongs to entry i of Clips() whichever finishes first. RenderedOf
    // relies on that pairing.
    static const std::vector<std::unique_ptr<AudioClip>> clips = [] {
        std::vector<std::future<StereoBuffer>> renders;
        for (const GameSounds::Entry& e : GameSounds::Clips())
            renders.push_back(std::async(std::launch::async, [&e] { return e.Render(); }));
        std::vector<std::unique_ptr<AudioClip>> out;
        for (size_t i = 0; i < renders.size(); ++i)
            out.push_back(
                std::make_unique<AudioClip>(GameSounds::Clips()[i].name, renders[i].get()));
        return out;
    }();
    return clips;
}

std::vector<const AudioClip*> RenderedOf(GameSounds::Kind kind) {
    std::vector<const AudioClip*> out;
    for (size_t i = 0; i < GameSounds::Clips().size(); ++i)
        if (GameSounds::Clips()[i].kind == kind) out.push_back(Rendered()[i].get());
    return out;
}

struct Stats {
    float peak = 0;
    float dc = 0;    // mean of both channels
    float jump = 0;  // step from the last sample to the first (matters for loops)
    float step = 0;  // largest step anywhere inside
};

// Samples are interleaved left and right, so a channel's previous sample is two places back and
// the last frame sits at size - 2 and size - 1. Dividing by 32768 turns a sample of -16384 into a
// peak of 0.5. The clip needs at least one stereo frame: with none, the mean divides by zero and
// the seam reads outside the samples.
Stats Measure(const AudioClip& clip) {
    const std::vector<int16_t>& s = clip.Samples();
    Stats st;
    double sum = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        const float v = s[i] / 32768.f;
        st.peak = std::max(st.peak, std::abs(v));
        sum += v;
        if (i >= 2) st.step = std::max(st.step, std::abs(v - s[i - 2] / 32768.f));
    }
    st.dc = static_cast<float>(sum / static_cast<double>(s.size()));
    for (size_t c = 0; c < 2; ++c)
        st.jump = std::max(st.jump, std::abs(s[s.size() - 2 + c] - s[c]) / 32768.f);
    return st;
}

// Peak level in dBFS and DC offset as sox reports them, when sox is on the machine.
bool SoxStats(const std::string& wav, float& peakDb, float& dc) {
    // sox writes its statistics to stderr, hence the redirect into the pipe; -n means that no
    // output file is made.
    FILE* pipe = popen(("sox " + wav + " -n stats 2>&1").c_str(), "r");
    if (!pipe) return false;
    char line[256];
    bool peak = false, offset = false;
    while (fgets(line, sizeof line, pipe)) {
        // A stereo file gets several columns; the first number, the one sscanf takes, is the
        // overall figure.
        if (std::sscanf(line, "Pk lev dB %f", &peakDb) == 1) peak = true;
        if (std::sscanf(line, "DC offset %f", &dc) == 1) offset = true;
    }
    // pclose stands first so that the pipe is closed even when a value was not found.
    return pclose(pipe) == 0 && peak && offset;
}

TEST(GameSoundsTest, ClipsHaveTheirLengthsAndStayBelowFullScale) {
    const std::pair<const char*, std::pair<float, float>> lengths[] = {
        {"BUTTON_UI", {0.05f, 0.2f}},
        {"SKEWER_UP", {0.1f, 0.4f}},
        {"SKEWER_DOWN", {0.1f, 0.4f}},
        {"CHEST_OPEN", {1, 3}},
        {"LOSE", {1, 3}},
        {"MERGE", {0.3f, 1}},
        {"WIN", {1, 3}},
        {"HOME_1", {30, 60}},
        {"HOME_2", {30, 60}},
        {"GAME_PLAY", {30, 60}},
    };
    for (const auto& [clipName, range] : lengths) {
        const char* name = clipName;  // clang 14 cannot capture a structured binding
        const auto it = std::find_if(Rendered().begin(), Rendered().end(),
                                     [&](const auto& clip) { return clip->Name() == name; });
        ASSERT_NE(it, Rendered().end()) << name;
        const AudioClip& clip = **it;
        EXPECT_GE(clip.Length(), range.first) << name;
        EXPECT_LE(clip.Length(), range.second) << name;
        const Stats st = Measure(clip);
        EXPECT_LT(st.peak, 0.75f) << name;  // below -2.5 dBFS
        EXPECT_GT(st.peak, 0.3f) << name;   // and not near silent
        EXPECT_LT(std::abs(st.dc), 1e-3f) << name;
    }
}

// A score that is torn or out of range renders as little as it says, or nothing, never a crash
// or an endless clip.
TEST(GameSoundsTest, BrokenScoresRenderBoundedOrNothing) {
    // The texts are valid JSON, so what is wrong in them reaches Render itself. A limit of 0
    // demands an empty buffer; a limit of 200 allows at most 8,820,000 samples per channel,
    // however many beats the score asks for.
    const struct {
        const char* score;
        float maxSeconds;
    } cases[] = {
        {"[]", 0},
        {R"({"parts": "none"})", 0},
        {R"({"beats": 2, "parts": [{"instrument": "Nope", "play": [{"melody": "C4:1"}, 7, {"pattern": "arpeggio"}]}]})",
         4},
        {R"({"bpm": 0, "beats": 1e308, "tail": -5, "parts": [{"gain": 1e9, "play":
             [{"drum": 1e12, "every": 0, "hits": [[0, 0.1, 2], [1, 1], "x"]}, {"roll": "C4", "beats": 1e9}]}]})",
         200},
        {R"({"loop": "yes", "bars": [["C4 E4 G4", "C3"], 5], "parts": [{"play":
             [{"comp": [[0, 1, 1]]}, {"pattern": "walking-bass"}, {"roll": 3}]}]})",
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        const StereoBuffer buffer = SoundScores::Render(nlohmann::json::parse(c.score));
        const float seconds = static_cast<float>(buffer.left.size()) / 44100;
        EXPECT_LE(seconds, c.maxSeconds);
        for (float v : buffer.left) ASSERT_TRUE(std::isfinite(v));
    }
}

// Looping puts the first frame right after the last, so that step must be no larger than the
// largest the track makes inside, and under 0.05, about 1638 of 32768.
TEST(GameSoundsTest, MusicLoopsWithoutAClickAtTheSeam) {
    for (const AudioClip* track : RenderedOf(GameSounds::Kind::Music)) {
        const Stats st = Measure(*track);
        EXPECT_LE(st.jump, st.step) << track->Name();
        EXPECT_LT(st.jump, 0.05f) << track->Name();
    }
}

TEST(GameSoundsTest, SoxAgreesOnPeakAndOffset) {
    if (std::system("sox --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
    const ScratchDir scratch("embertrays_clips");
    const std::filesystem::path& dir = scratch.Path();
    for (const auto& clip : Rendered()) {
        const std::string wav = (dir / (clip->Name() + ".wav")).string();
        ASSERT_TRUE(clip->WriteWav(wav));
        // Both start at values that would fail the checks below, so a figure that was not read
        // cannot pass.
        float peakDb = 0, dc = 1;
        ASSERT_TRUE(SoxStats(wav, peakDb, dc)) << wav;
        EXPECT_LT(peakDb, -1) << clip->Name();
        EXPECT_LT(std::abs(dc), 1e-3f) << clip->Name();
    }
}

// The files the game plays are what the synthesiser makes today: one per listed clip, of the
// rendered length, and in a form SDL2_mixer opens (sounds whole, music as a stream).
TEST(GameSoundsTest, RenderedFilesMatchTheClipsAndOpenInTheMixer) {
    // Set before audio starts, and with override priority so that a driver named in the
    // environment does not win: the test needs no sound device.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
    const GameSounds& shipped = GameSounds::Instance();
    std::vector<Ref<AudioClip>> files = shipped.Sounds();
    files.insert(files.end(), shipped.Music().begin(), shipped.Music().end());
    // The loop goes from files to clips and would not notice a clip that has no file; the equal
    // counts cover that.
    ASSERT_EQ(files.size(), GameSounds::Clips().size());
    for (const Ref<AudioClip>& file : files) {
        const auto rendered =
            std::find_if(Rendered().begin(), Rendered().end(),
                         [&](const auto& c) { return c->Name() == file->Name(); });
        ASSERT_NE(rendered, Rendered().end()) << file->Name();
        EXPECT_NEAR(file->Length(), (*rendered)->Length(), 1e-3f) << file->Name();
        EXPECT_TRUE(file->Samples().empty()) << file->Name();
        if (file->Streamed()) {
            Mix_Music* music = Mix_LoadMUS(file->Path().c_str());
            EXPECT_NE(music, nullptr) << file->Path() << ": " << Mix_GetError();
            Mix_FreeMusic(music);
        } else {
            Mix_Chunk* chunk = Mix_LoadWAV(file->Path().c_str());
            ASSERT_NE(chunk, nullptr) << file->Path() << ": " << Mix_GetError();
            // alen is in bytes, after conversion to the opened format: 2 channels of 2 bytes make
            // 4 per frame, so one second is 176,400 bytes.
            const float seconds = static_cast<float>(chunk->alen) / (44100.f * 4);
            EXPECT_NEAR(seconds, file->Length(), 0.01f) << file->Path();
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
