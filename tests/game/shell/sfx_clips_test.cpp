#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

#include "game/shell/GameSounds.h"
#include "support/ScratchDir.h"

using namespace engine;

namespace {

struct Stats {
    float peak = 0;
    float dc = 0;    // mean of both channels
    float jump = 0;  // step from the last sample to the first (matters for loops)
    float step = 0;  // largest step anywhere inside
};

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
    FILE* pipe = popen(("sox " + wav + " -n stats 2>&1").c_str(), "r");
    if (!pipe) return false;
    char line[256];
    bool peak = false, offset = false;
    while (fgets(line, sizeof line, pipe)) {
        if (std::sscanf(line, "Pk lev dB %f", &peakDb) == 1) peak = true;
        if (std::sscanf(line, "DC offset %f", &dc) == 1) offset = true;
    }
    return pclose(pipe) == 0 && peak && offset;
}

TEST(GameSoundsTest, ClipsHaveTheirLengthsAndStayBelowFullScale) {
    const GameSounds& sounds = GameSounds::Instance();
    ASSERT_EQ(sounds.Sounds().size(), 7u);
    ASSERT_EQ(sounds.Music().size(), 3u);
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
    std::vector<Ref<AudioClip>> all = sounds.Sounds();
    all.insert(all.end(), sounds.Music().begin(), sounds.Music().end());
    for (size_t i = 0; i < all.size(); ++i) {
        const AudioClip& clip = *all[i];
        const auto& [name, range] = lengths[i];
        EXPECT_EQ(clip.Name(), name);
        EXPECT_GE(clip.Length(), range.first) << name;
        EXPECT_LE(clip.Length(), range.second) << name;
        const Stats st = Measure(clip);
        EXPECT_LT(st.peak, 0.75f) << name;  // below -2.5 dBFS
        EXPECT_GT(st.peak, 0.3f) << name;   // and not near silent
        EXPECT_LT(std::abs(st.dc), 1e-3f) << name;
    }
}

TEST(GameSoundsTest, MusicLoopsWithoutAClickAtTheSeam) {
    for (const Ref<AudioClip>& track : GameSounds::Instance().Music()) {
        const Stats st = Measure(*track);
        EXPECT_LE(st.jump, st.step) << track->Name();
        EXPECT_LT(st.jump, 0.05f) << track->Name();
    }
}

TEST(GameSoundsTest, SoxAgreesOnPeakAndOffset) {
    if (std::system("sox --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "sox is not installed";
    const ScratchDir scratch("embertrays_clips");
    const std::filesystem::path& dir = scratch.Path();
    std::vector<Ref<AudioClip>> all = GameSounds::Instance().Sounds();
    all.insert(all.end(), GameSounds::Instance().Music().begin(),
               GameSounds::Instance().Music().end());
    for (const Ref<AudioClip>& clip : all) {
        const std::string wav = (dir / (clip->Name() + ".wav")).string();
        ASSERT_TRUE(clip->WriteWav(wav));
        float peakDb = 0, dc = 1;
        ASSERT_TRUE(SoxStats(wav, peakDb, dc)) << wav;
        EXPECT_LT(peakDb, -1) << clip->Name();
        EXPECT_LT(std::abs(dc), 1e-3f) << clip->Name();
    }
}

}  // namespace
