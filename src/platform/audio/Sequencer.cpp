/*
 * Turns a song, or notes written as text, into stereo samples. Render has RenderVoice make a mono
 * voice for a note, mixes it into left and right by the part's pan, and collects a separate mono
 * send that Echo adds at the end. Loops and one-shots share this path and differ in buffer length
 * and in whether sound past the end wraps round. Master is a separate last step on the finished
 * buffer.
 */
#include "platform/audio/Sequencer.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/log/Log.h"

namespace engine::synth {
namespace {

// Adds samples at `start`; with `wrap`, positions past the end come round to the start.
void Add(std::vector<float>& into, const std::vector<float>& voice, size_t start, float gain,
         bool wrap) {
    // Must not be zero, as it is the divisor below; Render's callers ask for at least one frame.
    const size_t n = into.size();
    size_t j = 0;
    while (j < voice.size()) {
        const size_t at = (start + j) % n;
        // Copies in runs that stop at the buffer's end. With n = 10, start = 8 and 5 samples, the
        // first run fills 8 and 9, and the wrapped second run fills 0 to 2. A voice longer than
        // the buffer goes round more than once and adds onto itself.
        const size_t run = std::min(voice.size() - j, n - at);
        for (size_t k = 0; k < run; ++k) into[at + k] += voice[j + k] * gain;
        j += run;
        if (!wrap) break;
    }
}

// Ping-pong echo of `send` added to `out`. In a loop the echo runs round the buffer a few
// times so the feedback that crosses the end is there at the start too.
void Echo(const std::vector<float>& send, StereoBuffer& out, size_t delay, float feedback,
          bool wrap) {
    const size_t n = send.size();
    // An echo that is not shorter than the buffer is dropped altogether, in loops too.
    if (delay == 0 || delay >= n) return;
    std::vector<float> left(n, 0.f), right(n, 0.f);
    // Each pass overwrites `left` and `right` while reading what the pass before left there, so
    // only the last pass is heard.
    const size_t passes = wrap ? 3 : 1;
    float tone = 0;  // darkens each repeat a little
    for (size_t k = 0; k < passes * n; ++k) {
        const size_t i = k % n;
        const bool back = k >= delay || wrap;
        // Adding n before subtracting keeps the unsigned value from going below zero. As 0 < delay
        // < n, `from` is a different slot from i.
        const size_t from = (k + n - delay % n) % n;
        const float inL = back ? send[from] + feedback * right[from] : 0.f;
        tone += 0.5f * (inL - tone);
        left[i] = tone;
        // The right side repeats the left one delay later, and the left takes the right back in.
        // With feedback 0.35 and before smoothing, a hit of 1 sounds left at 1, right at 0.35,
        // then left at about 0.12.
        right[i] = back ? feedback * left[from] : 0.f;
    }
    for (size_t i = 0; i < n; ++i) {
        out.left[i] += left[i];
        out.right[i] += right[i];
    }
}

struct Layout {
    size_t frames;
    bool wrap;
};

StereoBuffer Render(const Song& song, int sampleRate, Layout layout) {
    StereoBuffer out;
    out.sampleRate = sampleRate;
    out.Resize(layout.frames);
    std::vector<float> send(layout.frames, 0.f);
    const float secondsPerBeat = 60.f / song.bpm;
    // Counting seeds from 1 gives notes different noise, yet the same song renders the same
    // samples on each run.
    uint32_t seed = 1;
    for (const Part& part : song.parts) {
        // Equal-power pan: -1 gives angle 0 and only left, 0 gives a gain of about 0.707 on both
        // sides, 1 gives only right. The loudness stays even as the pan moves.
        const float angle = (std::clamp(part.pan, -1.f, 1.f) + 1.f) * std::numbers::pi_v<float> / 4;
        const float gainL = part.gain * std::cos(angle), gainR = part.gain * std::sin(angle);
        for (const Note& note : part.notes) {
            VoiceSpec tone{part.instrument,
                           MidiToFrequency(note.midi),
                           note.beats * secondsPerBeat,
                           note.velocity,
                           part.glide,
                           seed++};
            const std::vector<float> voice = RenderVoice(tone, sampleRate);
            // In a loop, a start past the end comes round through the modulo below: beat 17 of a
            // 16-beat loop sounds at beat 1. In a one-shot such a note is left out.
            const size_t start = static_cast<size_t>(note.beat * secondsPerBeat * sampleRate);
            if (!layout.wrap && start >= layout.frames) continue;
            Add(out.left, voice, start % layout.frames, gainL, layout.wrap);
            Add(out.right, voice, start % layout.frames, gainR, layout.wrap);
            if (part.echo > 0)
                Add(send, voice, start % layout.frames, part.gain * part.echo, layout.wrap);
        }
    }
    const size_t delay = static_cast<size_t>(song.echoBeats * secondsPerBeat * sampleRate);
    Echo(send, out, delay, song.echoFeedback, layout.wrap);
    return out;
}

}  // namespace

float NoteNumber(std::string_view name) {
    // Indexed by letter, while octaves begin at C, which is why A and B hold the highest values.
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A..G
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
    int semitone = kSemitone[name[0] - 'A'];
    size_t at = 1;
    if (name[at] == '#' || name[at] == 'b') {
        semitone += name[at] == '#' ? 1 : -1;
        ++at;
    }
    int octave = 0;
    const char* end = name.data() + name.size();
    auto [ptr, ec] = std::from_chars(name.data() + at, end, octave);
    // The octave must use up the rest of the name, so "C4x" and "A#" both fail.
    if (ec != std::errc() || ptr != end) return -1;
    // C4 gives 12 × 5 + 0 = 60, Bb5 gives 12 × 6 + 10 = 82, and Cb4 gives 59, a semitone below C4.
    return static_cast<float>(12 * (octave + 1) + semitone);
}

std::vector<Note> ParseNotes(std::string_view text, float startBeat, float velocity) {
    std::vector<Note> notes;
    float beat = startBeat;
    size_t pos = 0;
    while (pos < text.size()) {
        const size_t space = std::min(text.find(' ', pos), text.size());
        const std::string_view token = text.substr(pos, space - pos);
        pos = space + 1;
        if (token.empty()) continue;
        const size_t colon = token.find(':');
        float beats = 0;
        if (colon != std::string_view::npos) {
            // A copy, because strtof needs a terminated string and the token is a view into the
            // longer text.
            const std::string length(token.substr(colon + 1));
            beats = std::strtof(length.c_str(), nullptr);
        }
        // Reached for a missing colon as well as for a bad length. The token takes no time, so
        // later notes move earlier.
        if (beats <= 0) {
            LogWarning("Skipping note token '{}'", token);
            continue;
        }
        const std::string_view pitches = token.substr(0, colon);
        if (pitches != "r") {
            size_t from = 0;
            // The bound includes size() so that an empty pitch, as in ":2" or after a trailing
            // plus, still gets a pass and a warning.
            while (from <= pitches.size()) {
                const size_t plus = std::min(pitches.find('+', from), pitches.size());
                const float midi = NoteNumber(pitches.substr(from, plus - from));
                if (midi < 0)
                    LogWarning("Skipping pitch '{}'", pitches.substr(from, plus - from));
                else
                    notes.push_back({beat, beats, midi, velocity});
                from = plus + 1;
            }
        }
        // Chord notes share one start, and the beat moves on even if a pitch was skipped. From
        // beat 0, "C4:1 r:0.5 E4+G4:2" puts C4 at 0 and E4 and G4 at 1.5, and ends at 3.5.
        beat += beats;
    }
    return notes;
}

StereoBuffer RenderLoop(const Song& song, int sampleRate) {
    // 16 beats at 120 bpm last 8 seconds, which is 352800 frames at 44100.
    const size_t frames = static_cast<size_t>(song.beats * 60.f / song.bpm * sampleRate);
    return Render(song, sampleRate, {std::max<size_t>(frames, 1), true});
}

StereoBuffer RenderOneShot(const Song& song, float tailSeconds, int sampleRate) {
    const float seconds = song.beats * 60.f / song.bpm + tailSeconds;
    return Render(song, sampleRate,
                  {std::max<size_t>(static_cast<size_t>(seconds * sampleRate), 1), false});
}

void Master(StereoBuffer& buffer, float peakDb) {
    const size_t n = buffer.Frames();
    if (n == 0) return;
    // One peak over both channels, so that a single gain keeps the stereo balance. It is measured
    // after the mean is taken off, as that shift changes the peak.
    float peak = 0;
    for (std::vector<float>* channel : {&buffer.left, &buffer.right}) {
        double sum = 0;
        for (float v : *channel) sum += v;
        const float mean = static_cast<float>(sum / static_cast<double>(n));
        for (float& v : *channel) {
            v -= mean;
            peak = std::max(peak, std::abs(v));
        }
    }
    // Silence has no peak to scale and would divide by zero below.
    if (peak <= 0) return;
    // Decibels to amplitude: a peakDb of -6 gives about 0.5, which the loudest sample then
    // reaches.
    const float gain = std::pow(10.f, peakDb / 20.f) / peak;
    for (float& v : buffer.left) v *= gain;
    for (float& v : buffer.right) v *= gain;
}

}  // namespace engine::synth
