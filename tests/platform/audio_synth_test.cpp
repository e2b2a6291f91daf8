/*
 * Tests the sound synthesis from note text to finished samples. Note names become MIDI numbers,
 * note strings become timed notes, instruments render single voices, and songs render to loops
 * that are mastered and written out as WAV. Signals are judged by measured properties such as
 * peak, mean and largest step rather than by stored waveforms.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Sequencer.h"
#include "platform/log/Log.h"

using namespace engine;
using namespace engine::synth;

namespace {

float Peak(const StereoBuffer& b) {
    float peak = 0;
    for (size_t i = 0; i < b.Frames(); ++i)
        peak = std::max({peak, std::abs(b.left[i]), std::abs(b.right[i])});
    return peak;
}

// Takes the biggest jump between neighbouring samples, which is how a click shows up; fewer than
// two samples give 0.
float LargestStep(const std::vector<float>& v) {
    float step = 0;
    for (size_t i = 1; i < v.size(); ++i) step = std::max(step, std::abs(v[i] - v[i - 1]));
    return step;
}

TEST(SynthTest, NoteNames) {
    // C4 is 60 and an octave is 12, so F#5 is 60 + 12 + 6 = 78. A result of -1 marks a name that
    // cannot be read: an unknown letter, a missing octave or trailing text.
    const std::pair<const char*, float> cases[] = {
        {"A4", 69}, {"C4", 60}, {"C#4", 61}, {"Bb3", 58}, {"F#5", 78},
        {"C-1", 0}, {"H4", -1}, {"C", -1},   {"C4x", -1},
    };
    for (auto [name, midi] : cases) EXPECT_EQ(NoteNumber(name), midi) << name;
    EXPECT_FLOAT_EQ(MidiToFrequency(69), 440.f);
    EXPECT_NEAR(MidiToFrequency(60), 261.63f, 0.01f);
}

TEST(SynthTest, ParsesNotesRestsAndChordsInSequence) {
    // Starting at beat 4, C4 lasts to 5 and the rest to 5.5. Both chord notes begin there and move
    // time on once, by 2, which puts A4 at 7.5.
    const std::vector<Note> notes = ParseNotes("C4:1 r:0.5 E4+G4:2  A4:0.5", 4, 0.5f);
    ASSERT_EQ(notes.size(), 4u);
    EXPECT_EQ(notes[0].midi, 60);
    EXPECT_EQ(notes[0].beat, 4);
    EXPECT_EQ(notes[1].midi, 64);
    EXPECT_EQ(notes[1].beat, 5.5f);
    EXPECT_EQ(notes[2].midi, 67);
    EXPECT_EQ(notes[2].beat, 5.5f);
    EXPECT_EQ(notes[2].beats, 2);
    EXPECT_EQ(notes[3].beat, 7.5f);
    EXPECT_EQ(notes[3].velocity, 0.5f);
}

TEST(SynthTest, UnreadableTokensAreSkippedWithAWarning) {
    // Has to exist before the parse, or the warning goes by uncaught.
    LogCapture log;
    const std::vector<Note> notes = ParseNotes("C4:1 X9:1 D4 E4:1");
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].midi, 64);
    EXPECT_EQ(notes[1].beat,
              2);  // the bad pitch still took its beat; the token without length did not
    EXPECT_TRUE(log.Contains("X9"));
}

TEST(SynthTest, EveryInstrumentStartsAndEndsInSilence) {
    // The range relies on Blip being the last instrument; one declared after it would go untested.
    for (int i = 0; i <= static_cast<int>(Instrument::Blip); ++i) {
        VoiceSpec tone{static_cast<Instrument>(i), 330.f, 0.2f, 1.f, 0.6f, 7};
        const std::vector<float> v = RenderVoice(tone, 44100);
        ASSERT_GT(v.size(), 4410u) << i;
        EXPECT_EQ(v.front(), 0.f) << i;
        EXPECT_NEAR(v.back(), 0.f, 1e-4f) << i;
        // Compares magnitudes, so a negative swing counts as the peak too.
        const float peak = std::abs(*std::max_element(
            v.begin(), v.end(), [](float a, float b) { return std::abs(a) < std::abs(b); }));
        EXPECT_GT(peak, 0.01f) << i;
        EXPECT_LT(peak, 1.5f) << i;
    }
}

TEST(SynthTest, LoopWrapsTailsAcrossTheSeam) {
    // A long note at the end of a one-beat loop: its tail must come round to the start.
    Song song;
    // At 60 beats a minute one beat is one second, or 8000 frames at this rate. The note runs from
    // beat 0.5 to 1.3, so 0.3 beats pass the end.
    song.bpm = 60;
    song.beats = 1;
    Part part;
    part.instrument = Instrument::Pad;
    part.notes = {{0.5f, 0.8f, 60, 1}};
    song.parts = {part};
    StereoBuffer loop = RenderLoop(song, 8000);
    ASSERT_EQ(loop.Frames(), 8000u);
    // The note itself starts at frame 4000, so sound at frames 10 and 200 can come just from the
    // wrapped tail.
    EXPECT_GT(std::abs(loop.left[10]) + std::abs(loop.left[200]), 0.01f);
    // The seam is no bigger a step than the signal makes anywhere else.
    std::vector<float> across = {loop.left.back(), loop.left.front()};
    EXPECT_LE(LargestStep(across), LargestStep(loop.left) + 1e-6f);
}

TEST(SynthTest, MasterRemovesOffsetAndSetsThePeak) {
    StereoBuffer b;
    b.Resize(100);
    for (size_t i = 0; i < 100; ++i) {
        // The left channel is a sine shifted up by 0.3 and the right a bare offset, so both need
        // their offset removed.
        b.left[i] = 0.3f + 0.5f * std::sin(i * 0.3f);
        b.right[i] = -0.2f;
    }
    Master(b, -6);
    double mean = 0;
    for (float v : b.left) mean += v;
    EXPECT_NEAR(mean / 100, 0, 1e-4);
    // A level of -6 dB is 10^(-6/20), about 0.501 of full scale.
    EXPECT_NEAR(Peak(b), std::pow(10.f, -6.f / 20.f), 1e-4f);
}

TEST(SynthTest, WavImageHasTheHeaderAndSamples) {
    StereoBuffer b;
    b.Resize(3);
    b.left = {0.f, 1.f, -1.f};
    b.right = {0.5f, 2.f, 0.f};  // out of range clamps
    const AudioClip clip("c", b);
    EXPECT_FLOAT_EQ(clip.Length(), 3.f / 44100.f);
    const std::vector<uint8_t> wav = clip.ToWav();
    // A 44-byte header, then 3 frames of 2 channels at 2 bytes each.
    ASSERT_EQ(wav.size(), 44u + 12u);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
    auto sample = [&](int k) {
        // Samples are 16-bit with the low byte first and alternate left and right, so index 1 is
        // the right channel of the first frame. Full scale is 32767 on both sides, which is why -1
        // gives -32767.
        return static_cast<int16_t>(wav[44 + 2 * k] | (wav[45 + 2 * k] << 8));
    };
    EXPECT_EQ(sample(1), 16384);
    EXPECT_EQ(sample(2), 32767);
    EXPECT_EQ(sample(3), 32767);
    EXPECT_EQ(sample(4), -32767);
}

}  // namespace
