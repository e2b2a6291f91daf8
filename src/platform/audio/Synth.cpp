/*
 * Synthesizes single notes as mono samples. RenderVoice picks a generator by instrument, the
 * generator fills a buffer as long as the note plus a ringing tail, and FadeEnds smooths both
 * ends. The generators multiply an oscillator or noise by envelopes from Voice, which read a
 * shared decay table, while the sine and triangle come from shared wave tables. Those tables are
 * built once on first use and only read afterwards; all other state is local to the call, so
 * voices can be rendered on several threads at once.
 */
#include "platform/audio/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine::synth {
namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Xorshift generator: the same seed repeats the same noise. Its state must not be zero, since zero
// shifts and xors to zero for good. The odd multiplier can't turn a nonzero seed into zero, and
// seed 0 gets a fixed state instead.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed ? seed * 2654435761u : 0x9E3779B9u) {}
    float Next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        // Maps the 32-bit state to about -1..1; the midpoint 2147483648 becomes 0.
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
};

// One-pole filter. `a` is the share of the gap to the input closed per sample: a cutoff of 5000 Hz
// at rate 44100 gives about 0.51. High is the input minus Low and moves the same `y`, so one
// filter should serve just one of the two.
struct OnePole {
    float a = 0, y = 0;
    OnePole(float cutoff, int sampleRate)
        : a(1.f - std::exp(static_cast<float>(-kTwoPi * cutoff / sampleRate))) {}
    float Low(float x) { return y += a * (x - y); }
    float High(float x) { return x - Low(x); }
};

// Table of exp(-x): envelopes are evaluated per sample for every voice.
float DecayCurve(float x) {
    static constexpr int kSize = 16384;
    // exp(-24) is about 4e-11, far below hearing, so cutting to zero from there on makes no
    // audible step.
    static constexpr float kRange = 24.f;
    // An array has nothing to destroy at exit, so a sound still rendering on a worker thread
    // while the game quits keeps its table.
    static const std::array<float, kSize + 1> table = [] {
        std::array<float, kSize + 1> t{};
        for (int i = 0; i <= kSize; ++i) t[i] = std::exp(-kRange * i / kSize);
        return t;
    }();
    // Release passes negative values while the note is still held, and full level is the right
    // answer for them.
    if (x <= 0) return 1.f;
    if (x >= kRange) return 0.f;
    const float at = x * (kSize / kRange);
    const int i = static_cast<int>(at);
    // Blends two neighbouring entries: x = 1 falls at 682.67, two thirds of the way from entry 682
    // to 683. The table has one entry more than kSize so that i + 1 exists at the last step.
    return table[i] + (table[i + 1] - table[i]) * (at - static_cast<float>(i));
}

// Rendering context of one voice: sample count and envelope helpers.
struct Voice {
    // A reference, so the spec must outlive the Voice. Generators that change the duration keep
    // their copy in a local declared before it.
    const VoiceSpec& tone;
    int rate;
    std::vector<float> out;

    // The buffer covers the held time plus `tail`: 0.5 seconds with a tail of 0.6 at 44100 makes
    // 48510 samples.
    Voice(const VoiceSpec& s, int sampleRate, float tail)
        : tone(s), rate(sampleRate), out(static_cast<size_t>((s.duration + tail) * sampleRate)) {}

    float Time(size_t i) const { return static_cast<float>(i) / static_cast<float>(rate); }
    // Straight ramp from 0 to 1. Testing t first also means that a length of zero is not divided
    // by.
    static float Attack(float t, float seconds) { return t >= seconds ? 1.f : t / seconds; }
    static float Decay(float t, float tau) { return DecayCurve(t / tau); }
    // Note-off: the held note dies away over `tau` once its duration is over.
    float Release(float t, float tau) const { return DecayCurve((t - tone.duration) / tau); }
};

// The last few milliseconds always fade to zero, whatever the instrument left ringing.
void FadeEnds(std::vector<float>& v, int rate) {
    // At 44100 this is 22 samples in (0.5 ms) and 220 out (5 ms). The first and last samples
    // become exactly 0, so a voice starts and stops without a click. Shorter buffers limit both
    // counts, and an empty one passes through.
    const size_t in = std::min(v.size(), static_cast<size_t>(rate / 2000));
    const size_t tail = std::min(v.size(), static_cast<size_t>(rate / 200));
    for (size_t i = 0; i < in; ++i) v[i] *= static_cast<float>(i) / static_cast<float>(in);
    for (size_t i = 0; i < tail; ++i) v[v.size() - 1 - i] *= static_cast<float>(i) / tail;
}

// Table waves: the music renders millions of partials at start-up, so std::sin is too slow.
class WaveTable {
  public:
    static constexpr int kSize = 4096;
    template <class F>
    explicit WaveTable(F shape) {
        // Fills one entry past the full turn, equal to the start of the wave, so blending at the
        // end of the table needs no wrap.
        for (int i = 0; i <= kSize; ++i) _table[i] = shape(kTwoPi * i / kSize);
    }
    // `phase` in radians, never negative.
    float operator()(double phase) const {
        double turns = phase * (1.0 / kTwoPi);
        // Drops the whole turns: a phase of 3π is 1.5 turns, which leaves 0.5 and reads entry
        // 2048. Doubles keep the fraction exact enough when the phase has grown large late in a
        // long note.
        turns -= static_cast<double>(static_cast<int64_t>(turns));
        const double at = turns * kSize;
        const int i = static_cast<int>(at);
        const float frac = static_cast<float>(at - i);
        return _table[i] + (_table[i + 1] - _table[i]) * frac;
    }

  private:
    float _table[kSize + 1];
};

float Sine(double phase) {
    static const WaveTable table([](double x) { return static_cast<float>(std::sin(x)); });
    return table(phase);
}

// Triangle from its first four odd harmonics: soft enough for pads in every register used.
float SoftTriangle(double phase) {
    static const WaveTable table([](double x) {
        double y = 0;
        // k runs over 1, 3, 5, 7 with signs +, -, +, - and weights 1, 1/9, 1/25, 1/49. With
        // nothing above the seventh harmonic the wave has rounded corners, and its peak is about
        // 1.17 rather than 1.
        for (int k = 1; k <= 7; k += 2) y += ((k / 2) % 2 ? -1.0 : 1.0) * std::sin(k * x) / (k * k);
        return static_cast<float>(y);
    });
    return table(phase);
}

// Phase modulation: one sine shifts the phase of another at the same frequency, and the depth of
// the shift sets the brightness.
std::vector<float> EPiano(const VoiceSpec& s, int rate) {
    Voice v(s, rate, 0.6f);
    const double w = kTwoPi * s.frequency / rate;
    // Higher notes die sooner: 220 Hz gets 1.6 seconds and 880 Hz about 1.06, kept within 0.4 to
    // 2.5.
    const float tau = std::clamp(1.6f * std::pow(220.f / s.frequency, 0.3f), 0.4f, 2.5f);
    // The bright partial at seven times the pitch is left out from about 1286 Hz up, where it
    // would reach 9000 Hz.
    const bool tine = s.frequency * 7.f < 9000.f;
    for (size_t i = 0; i < v.out.size(); ++i) {
        const float t = v.Time(i);
        const double phase = w * static_cast<double>(i);
        // At full velocity the depth falls from 1.8 towards 0.2, so the strike is bright and the
        // ring mellow. Softer notes start duller as well as quieter.
        const float index = 1.6f * s.velocity * Voice::Decay(t, 0.35f) + 0.2f;
        float y = Sine(phase + index * Sine(phase));
        if (tine) y += 0.1f * s.velocity * Voice::Decay(t, 0.04f) * Sine(phase * 7.0);
        v.out[i] = 0.5f * s.velocity * y * Voice::Attack(t, 0.004f) * Voice::Decay(t, tau) *
                   v.Release(t, 0.08f);
    }
    return v.out;
}

// Karplus-Strong string: a short loop of noise is read over and over, and averaging neighbours on
// each round wears the high frequencies away first, as a plucked string does.
std::vector<float> Pluck(const VoiceSpec& s, int rate) {
    Voice v(s, rate, 0.35f);
    // The averaging below delays the loop by half a sample, which is taken off here: 441 Hz at
    // 44100 gives 99.5, cut to 99. At least two samples keep the loop usable for very high notes.
    const size_t period = std::max<size_t>(2, static_cast<size_t>(rate / s.frequency - 0.5f));
    std::vector<float> line(period);
    Noise noise(s.seed);
    // A harder pluck keeps more treble in the starting noise: the cutoff runs from 1500 Hz at
    // velocity 0 to 5000 Hz at 1.
    OnePole soften(1500.f + 3500.f * s.velocity, rate);
    float mean = 0;
    for (float& x : line) mean += (x = soften.Low(noise.Next()));
    mean /= static_cast<float>(period);
    // The averaging passes a constant offset unchanged, so without this only `rho` would wear it
    // down and it would linger under the note.
    for (float& x : line) x -= mean;
    // Loss per round, since higher notes make more rounds per second: 440 Hz gives 0.991, and from
    // about 1467 Hz the lower limit of 0.97 holds.
    const float rho = std::clamp(1.f - 0.9f * s.frequency / 44000.f, 0.97f, 0.9995f);
    float previous = 0;
    for (size_t i = 0; i < v.out.size(); ++i) {
        const float t = v.Time(i);
        float& slot = line[i % period];
        const float y = slot;
        slot = rho * 0.5f * (y + previous);
        previous = y;
        v.out[i] = 0.7f * s.velocity * y * Voice::Attack(t, 0.002f) * v.Release(t, 0.07f);
    }
    return v.out;
}

std::vector<float> Marimba(const VoiceSpec& s, int rate) {
    Voice v(s, rate, 0.6f);
    const double w = kTwoPi * s.frequency / rate;
    // The ring shortens with the square root of the pitch: 0.45 seconds at 440 Hz, 0.225 at 1760
    // Hz.
    const float tau = std::clamp(0.45f * std::sqrt(440.f / s.frequency), 0.12f, 0.9f);
    const bool overtone = s.frequency * 4.f < 10000.f;
    for (size_t i = 0; i < v.out.size(); ++i) {
        const float t = v.Time(i);
        const double phase = w * static_cast<double>(i);
        float y = Sine(phase) * Voice::Decay(t, tau);
        // The partial two octaves up fades five times faster than the fundamental, which leaves a
        // knock at the start and then a plain tone.
        if (overtone) y += 0.3f * Sine(phase * 4.0) * Voice::Decay(t, tau * 0.2f);
        v.out[i] = 0.6f * s.velocity * y * Voice::Attack(t, 0.002f) * v.Release(t, 0.12f);
    }
    return v.out;
}

std::vector<float> Bell(const VoiceSpec& s, int rate) {
    Voice v(s, rate, 1.4f);
    // Ratios that are not whole numbers give the metallic sound, and the higher partials are both
    // quieter and shorter.
    constexpr float ratios[] = {1.f, 2.756f, 5.404f, 8.933f};
    constexpr float amps[] = {1.f, 0.35f, 0.15f, 0.06f};
    constexpr float decays[] = {1.1f, 0.45f, 0.22f, 0.1f};
    const double w = kTwoPi * s.frequency / rate;
    for (size_t i = 0; i < v.out.size(); ++i) {
        const float t = v.Time(i);
        float y = 0;
        for (int k = 0; k < 4; ++k) {
            // The ratios ascend, so the first partial that is too high ends the loop. At 2000 Hz
            // the third lies at 10808 Hz and stays, and the fourth at 17866 Hz is dropped.
            if (s.frequency * ratios[k] > 12000.f) break;
            y +=
                amps[k] * Sine(w * ratios[k] * static_cast<double>(i)) * Voice::Decay(t, decays[k]);
        }
        v.out[i] = 0.45f * s.velocity * y * Voice::Attack(t, 0.0015f) * v.Release(t, 0.3f);
    }
    return v.out;
}

std::vector<float> Bass(const VoiceSpec& s, int rate) {
    Voice v(s, rate, 0.25f);
    const double w = kTwoPi * s.frequency / rate;
    for (size_t i = 0; i < v.out.size(); ++i) {
        const float t = v.Time(i);
        const double phase = w * static_cast<double>(i);
        const float body = Sine(phase) + 0.25f * Sine(2 * phase) + 0.08f * Sine(3 * phase);
        const float pluck = 0.2f * Sine(4 * phase) * Voice::Decay(t, 0.03f);
        // Falls from 1 to 0.55 and stays there, so a long bass note holds its level until Release
        // ends it.
        const float env = 0.55f + 0.45f * Voice::Decay(t, 0.25f);
        v.out[i] = 0.6f * s.velocity * (body + pluck) * env * Voice::Attack(t, 0.006f) *
                   v.Release(t, 0.05f);
    }
    return v.out;
}

std::vector<float> Pad(const VoiceSpec& s, int rate) {
    Voice v(s, rate, 0.9f);
    // The outer two voices lie 0.12% off pitch, about 0.53 Hz at 440 Hz, so the three drift slowly
    // against each other and the pad seems to move.
    constexpr float detune[] = {0.9988f, 1.f, 1.0012f};
    for (size_t i = 0; i < v.out.size(); ++i) {
        const float t = v.Time(i);
        float y = 0;
        for (float d : detune)
            y += SoftTriangle(kTwoPi * s.frequency * d * static_cast<double>(i) / rate);
        // The attack takes 0.35 seconds, so a shorter note starts its release before it has
        // reached full level.
        v.out[i] = 0.22f * s.velocity * y * Voice::Attack(t, 0.35f) * v.Release(t, 0.18f);
    }
    return v.out;
}

std::vector<float> Kick(const VoiceSpec& s, int rate) {
    VoiceSpec held = s;
    // With no held time the buffer is just the tail, so a drum hit lasts 0.45 seconds however long
    // its note is.
    held.duration = 0;
    Voice v(held, rate, 0.45f);
    double phase = 0;
    for (size_t i = 0; i < v.out.size(); ++i) {
        const float t = v.Time(i);
        // The pitch drops from 138 Hz towards 48 Hz, whatever frequency the note asks for.
        const float f = 48.f + 90.f * Voice::Decay(t, 0.03f);
        // Summed sample by sample because the frequency changes; multiplying the current frequency
        // by the time would bend the pitch wrongly.
        phase += kTwoPi * f / rate;
        v.out[i] =
            0.9f * s.velocity * Sine(phase) * Voice::Attack(t, 0.001f) * Voice::Decay(t, 0.16f);
    }
    return v.out;
}

// Filtered noise with a fixed decay: the brush, hat and shaker differ in band and shape.
std::vector<float> NoiseHit(const VoiceSpec& s, int rate, float low, float high, float attack,
                            float tau, float tail, float gain) {
    VoiceSpec held = s;
    held.duration = 0;
    Voice v(held, rate, tail);
    Noise noise(s.seed);
    OnePole hp(low, rate), lp(high, rate);
    for (size_t i = 0; i < v.out.size(); ++i) {
        const float t = v.Time(i);
        // High removes what lies below `low` and Low then what lies above `high`, which leaves a
        // band of noise. Two filters are needed because each keeps its own running state.
        const float y = lp.Low(hp.High(noise.Next()));
        v.out[i] = gain * s.velocity * y * Voice::Attack(t, attack) * Voice::Decay(t, tau);
    }
    return v.out;
}

std::vector<float> Brush(const VoiceSpec& s, int rate) {
    std::vector<float> out = NoiseHit(s, rate, 900.f, 6000.f, 0.004f, 0.09f, 0.4f, 0.8f);
    for (size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) / rate;
        // A short 190 Hz thump under the noise gives the hit some body; like the noise, it ignores
        // the note's pitch.
        out[i] += 0.25f * s.velocity * Sine(kTwoPi * 190.0 * static_cast<double>(i) / rate) *
                  Voice::Attack(t, 0.002f) * Voice::Decay(t, 0.04f);
    }
    return out;
}

std::vector<float> Wood(const VoiceSpec& s, int rate) {
    VoiceSpec held = s;
    held.duration = 0;
    Voice v(held, rate, 0.22f);
    // Three uneven partials that fade within hundredths of a second make a knock. Unlike the kick,
    // they follow the note's frequency.
    constexpr float ratios[] = {1.f, 2.46f, 4.3f};
    constexpr float amps[] = {1.f, 0.45f, 0.18f};
    constexpr float decays[] = {0.045f, 0.024f, 0.014f};
    const double w = kTwoPi * s.frequency / rate;
    for (size_t i = 0; i < v.out.size(); ++i) {
        const float t = v.Time(i);
        float y = 0;
        for (int k = 0; k < 3; ++k)
            y +=
                amps[k] * Sine(w * ratios[k] * static_cast<double>(i)) * Voice::Decay(t, decays[k]);
        v.out[i] = 0.7f * s.velocity * y * Voice::Attack(t, 0.0006f);
    }
    return v.out;
}

// A sine whose pitch glides exponentially from the note's frequency to frequency × glide.
std::vector<float> Glide(const VoiceSpec& s, int rate, float glideTime, float tau, float tail) {
    Voice v(s, rate, tail);
    double phase = 0;
    for (size_t i = 0; i < v.out.size(); ++i) {
        const float t = v.Time(i);
        // Progress along the glide, held at 1 afterwards so the pitch stays at its target during
        // the tail.
        const float k = std::min(1.f, t / glideTime);
        // With a glide of 2 the pitch is 1.41 times the start at the halfway point and an octave
        // up at the end; 1 keeps it level. The phase is summed for the same reason as in Kick.
        phase += kTwoPi * s.frequency * std::pow(s.glide, k) / rate;
        v.out[i] = 0.7f * s.velocity * Sine(phase) * Voice::Attack(t, 0.003f) *
                   Voice::Decay(t, tau) * v.Release(t, 0.03f);
    }
    return v.out;
}

}  // namespace

float MidiToFrequency(float midi) {
    // Note 69 is A at 440 Hz and 12 steps double the frequency: 60 gives about 261.6 Hz.
    return 440.f * std::pow(2.f, (midi - 69.f) / 12.f);
}

std::vector<float> RenderVoice(const VoiceSpec& tone, int sampleRate) {
    std::vector<float> out;
    switch (tone.instrument) {
        case Instrument::EPiano:
            out = EPiano(tone, sampleRate);
            break;
        case Instrument::Pluck:
            out = Pluck(tone, sampleRate);
            break;
        case Instrument::Marimba:
            out = Marimba(tone, sampleRate);
            break;
        case Instrument::Bell:
            out = Bell(tone, sampleRate);
            break;
        case Instrument::Bass:
            out = Bass(tone, sampleRate);
            break;
        case Instrument::Pad:
            out = Pad(tone, sampleRate);
            break;
        case Instrument::Kick:
            out = Kick(tone, sampleRate);
            break;
        case Instrument::Brush:
            out = Brush(tone, sampleRate);
            break;
        case Instrument::HiHat:
            out = NoiseHit(tone, sampleRate, 7000.f, 14000.f, 0.001f, 0.025f, 0.15f, 0.9f);
            break;
        case Instrument::Shaker:
            out = NoiseHit(tone, sampleRate, 4500.f, 11000.f, 0.012f, 0.035f, 0.18f, 0.8f);
            break;
        case Instrument::Wood:
            out = Wood(tone, sampleRate);
            break;
        case Instrument::Click:
            out = Glide(tone, sampleRate, 0.03f, 0.012f, 0.08f);
            // The pitch moves over a fixed 30 ms, while Blip below spreads its glide over the
            // note's held length.
            break;
        case Instrument::Blip:
            out = Glide(tone, sampleRate, tone.duration, 0.07f, 0.12f);
            break;
    }
    // Done here, once for whichever generator ran, so a new instrument gets click-free ends
    // without its own code.
    FadeEnds(out, sampleRate);
    return out;
}

}  // namespace engine::synth
