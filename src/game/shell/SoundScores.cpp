/*
 * Turns a clip's JSON score into a finished stereo buffer. Find fetches the score from a file that
 * is read once; Render has ReadSong build a Song of parts and notes, synthesises it as a loop or a
 * one-shot and masters its peak. Within a part, Play chooses a writer by the key it finds, and the
 * writers append notes timed in beats, with four beats to a bar. Numbers are mostly held to fixed
 * ranges, many malformed entries are skipped or replaced by defaults, and a score without notes
 * gives an empty buffer.
 */
#include "game/shell/SoundScores.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/Sequencer.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"

using namespace engine::synth;
using nlohmann::json;

namespace SoundScores {
namespace {

constexpr const char* SCORES = "sounds/scores.json";
// A score's numbers are held to what the synthesiser renders in a sane time and size.
constexpr float MAX_BEATS = 128;
// The longest a note of a rolled chord may last, in beats.
constexpr float MAX_HELD = 16;
// Counted over all parts of one clip together.
constexpr size_t MAX_NOTES = 20000;

// One bar of a progression: the comping voicing and the bass's root and fifth.
struct Bar {
    // Pitches are note numbers in semitones, with 60 as middle C.
    std::vector<float> voicing;
    float root = 0;
    float fifth = 0;
};

struct Hit {
    float at;  // beat inside the bar
    float beats;
    float velocity;
};

// Clamped as a double before narrowing, so a value too large for a float, such as 1e300, ends at
// `high`.
float Clamped(const json& value, float low, float high) {
    return static_cast<float>(std::clamp(value.get<double>(), double{low}, double{high}));
}

// Only a number from the score is clamped; the fallback is returned as given. With a range of 40
// to 300, a bpm of 1000 reads as 300, while a missing or textual one gives the fallback.
float Number(const json& j, const char* key, float fallback, float low, float high) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number() ? Clamped(*it, low, high) : fallback;
}

// Only a JSON true counts; a missing key, 1 or "true" reads as false.
bool Flag(const json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_boolean() && it->get<bool>();
}

std::string Text(const json& j, const char* key) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::vector<float> Pitches(std::string_view names) {
    std::vector<float> out;
    size_t pos = 0;
    while (pos < names.size()) {
        // After the last name find returns npos, and the min turns that into the end of the text.
        const size_t space = std::min(names.find(' ', pos), names.size());
        // Repeated spaces yield no empty names: "C4  E4" gives two pitches.
        if (space > pos) out.push_back(NoteNumber(names.substr(pos, space - pos)));
        pos = space + 1;
    }
    return out;
}

// A drum's pitch is a MIDI number or a note name.
float PitchOf(const json& value) {
    if (value.is_number()) return Clamped(value, 0, 127);
    // Anything that is neither a number nor text plays as middle C.
    return value.is_string() ? NoteNumber(value.get<std::string>()) : 60.f;
}

// A bar is three strings: the voicing's note names parted by spaces, the root and the fifth. A bar
// of another shape is dropped, so those after it move one bar earlier.
std::vector<Bar> ReadBars(const json& score) {
    std::vector<Bar> bars;
    const auto it = score.find("bars");
    if (it == score.end() || !it->is_array()) return bars;
    for (const json& bar : *it) {
        if (!bar.is_array() || bar.size() != 3 || !bar[0].is_string() || !bar[1].is_string() ||
            !bar[2].is_string())
            continue;
        bars.push_back({Pitches(bar[0].get<std::string>()), NoteNumber(bar[1].get<std::string>()),
                        NoteNumber(bar[2].get<std::string>())});
    }
    return bars;
}

// A hit is [beat, length, velocity]. Malformed hits are skipped and the rest clamped: [1.5, 0.5,
// 2] gets velocity 1.
std::vector<Hit> ReadHits(const json& list) {
    std::vector<Hit> hits;
    if (!list.is_array()) return hits;
    for (const json& hit : list)
        if (hit.is_array() && hit.size() == 3 && hit[0].is_number() && hit[1].is_number() &&
            hit[2].is_number())
            hits.push_back({Clamped(hit[0], 0, MAX_BEATS), Clamped(hit[1], 0, MAX_BEATS),
                            Clamped(hit[2], 0, 1)});
    return hits;
}

// Every chord of the bars struck at each hit, its notes rolled by `strum` beats apiece.
void Comp(Part& part, const std::vector<Bar>& bars, const std::vector<Hit>& hits, float strum) {
    // In the second bar (b = 1) a hit at beat 2 with a strum of 0.05 starts its three notes at 6,
    // 6.05 and 6.1.
    for (size_t b = 0; b < bars.size(); ++b)
        for (const Hit& h : hits)
            for (size_t k = 0; k < bars[b].voicing.size(); ++k)
                part.notes.push_back(
                    {4.f * b + h.at + strum * k, h.beats, bars[b].voicing[k], h.velocity});
}

// Root on the downbeat, fifth in the middle and a half-step lead into the next bar's root.
void WalkingBass(Part& part, const std::vector<Bar>& bars) {
    for (size_t b = 0; b < bars.size(); ++b) {
        const float start = 4.f * b;
        // The modulo makes the last bar lead into the first one's root, which suits a song that
        // loops. With no bars the loop body, and so the modulo, is never reached.
        const float next = bars[(b + 1) % bars.size()].root;
        part.notes.push_back({start, 1.5f, bars[b].root, 0.9f});
        part.notes.push_back({start + 2, 1.f, bars[b].fifth, 0.7f});
        part.notes.push_back({start + 3.5f, 0.45f, next - 1, 0.55f});
    }
}

// Long notes fall on beats 0 and 2, with short, quieter ones at 1.5 and 3.5 ahead of the next long
// note. Each ends just before its successor: 0 + 1.4 before 1.5, 1.5 + 0.45 before 2.
void BossaBass(Part& part, const std::vector<Bar>& bars) {
    for (size_t b = 0; b < bars.size(); ++b) {
        const float start = 4.f * b;
        const float root = bars[b].root, fifth = bars[b].fifth;
        part.notes.push_back({start, 1.4f, root, 0.9f});
        part.notes.push_back({start + 1.5f, 0.45f, root, 0.55f});
        part.notes.push_back({start + 2, 1.4f, fifth, 0.8f});
        part.notes.push_back({start + 3.5f, 0.45f, fifth, 0.5f});
    }
}

// Eight short notes a bar, louder on the beat than between beats. The last one is raised seven
// semitones, so root 36 ends on 43; the bar's own `fifth` plays no part.
void PumpingBass(Part& part, const std::vector<Bar>& bars) {
    for (size_t b = 0; b < bars.size(); ++b)
        for (int e = 0; e < 8; ++e) {
            const float root = bars[b].root + (e == 7 ? 7.f : 0.f);
            part.notes.push_back({4.f * b + 0.5f * e, 0.4f, root, e % 2 ? 0.55f : 0.85f});
        }
}

// Chord tones rising and falling in eighths.
void Arpeggio(Part& part, const std::vector<Bar>& bars) {
    static constexpr int kOrder[] = {0, 1, 2, 3, 2, 1, 2, 1};
    for (size_t b = 0; b < bars.size(); ++b) {
        const std::vector<float>& chord = bars[b].voicing;
        // Must come before size() - 1 below, which would wrap round for an empty chord.
        if (chord.empty()) continue;
        for (int e = 0; e < 8; ++e) {
            // A chord of fewer than four notes repeats its last one: three notes play as 0, 1, 2,
            // 2, 2, 1, 2, 1.
            const size_t k = std::min<size_t>(kOrder[e], chord.size() - 1);
            part.notes.push_back({4.f * b + 0.5f * e, 0.45f, chord[k], e % 2 ? 0.45f : 0.6f});
        }
    }
}

// The same hits every `every` bars through the song.
void Drum(Part& part, int bars, int every, float midi, const std::vector<Hit>& hits) {
    // `every` must be at least 1 or the loop would not advance; Play clamps it so. Over 8 bars, an
    // `every` of 4 plays in bars 0 and 4.
    for (int b = 0; b < bars; b += every)
        for (const Hit& h : hits) part.notes.push_back({4.f * b + h.at, h.beats, midi, h.velocity});
}

// One stroke per eighth through the song, down- and up-beats at their own velocities.
void Eighths(Part& part, int bars, const json& play) {
    const float midi = PitchOf(play["eighths"]);
    const float beats = Number(play, "beats", 0.1f, 0, 4);
    const json velocities = play.value("velocities", json::array());
    // A velocity that is missing from the list or not a number becomes 0.5.
    auto velocity = [&](size_t i) {
        return i < velocities.size() && velocities[i].is_number() ? Clamped(velocities[i], 0, 1)
                                                                  : 0.5f;
    };
    // Each eighth is a one-hit drum pattern repeated in every bar: e = 3 strikes at beat 1.5 with
    // the second, up-beat velocity.
    for (int e = 0; e < 8; ++e) Drum(part, bars, 1, midi, {{0.5f * e, beats, velocity(e % 2)}});
}

// A chord rolled from its lowest note: each note `spread` beats later per three semitones above
// middle C.
void Roll(Part& part, const json& play) {
    const float at = Number(play, "at", 0, 0, MAX_BEATS);
    const float spread = Number(play, "spread", 0, -1, 1);
    const float beats = Number(play, "beats", 1, 0, MAX_HELD);
    const float velocity = Number(play, "velocity", 1, 0, 1);
    // With `at` 1 and `spread` 0.1, note 60 starts at 1, note 66 at 1.2 and note 57, below middle
    // C, at 0.9. A negative spread makes the higher notes start first.
    for (float m : Pitches(Text(play, "roll")))
        part.notes.push_back({at + spread * (m - 60) / 3, beats, m, velocity});
}

// The first key found in this order decides, so an entry with both "melody" and "comp" plays only
// the melody. One call adds to the notes already in the part, which lets several entries share an
// instrument.
void Play(Part& part, const json& play, const std::vector<Bar>& bars, int songBars) {
    if (!play.is_object()) return;
    if (play.contains("melody")) {
        const std::vector<Note> notes =
            ParseNotes(Text(play, "melody"), 0, Number(play, "velocity", 1, 0, 1));
        part.notes.insert(part.notes.end(), notes.begin(), notes.end());
    } else if (play.contains("comp")) {
        Comp(part, bars, ReadHits(play["comp"]), Number(play, "strum", 0, 0, 1));
    } else if (play.contains("drum")) {
        // A fraction is cut off after clamping, so 2.7 means every second bar.
        const int every = static_cast<int>(Number(play, "every", 1, 1, 64));
        Drum(part, songBars, every, PitchOf(play["drum"]), ReadHits(play.value("hits", json())));
    } else if (play.contains("eighths")) {
        Eighths(part, songBars, play);
    } else if (play.contains("roll")) {
        Roll(part, play);
    } else if (bars.empty()) {
        engine::LogWarning("{}: a bass line or arpeggio without bars", SCORES);
    } else if (const std::string pattern = Text(play, "pattern"); pattern == "walking-bass") {
        WalkingBass(part, bars);
    } else if (pattern == "bossa-bass") {
        BossaBass(part, bars);
    } else if (pattern == "pumping-bass") {
        PumpingBass(part, bars);
    } else if (pattern == "arpeggio") {
        Arpeggio(part, bars);
    } else {
        engine::LogWarning("{}: no way to play {}", SCORES, play.dump());
    }
}

// Names are matched exactly, capitals included. A missing name arrives as empty text and takes the
// same fallback as an unknown one.
Instrument InstrumentNamed(const std::string& name) {
    static constexpr std::pair<std::string_view, Instrument> kNames[] = {
        {"EPiano", Instrument::EPiano},   {"Pluck", Instrument::Pluck},
        {"Marimba", Instrument::Marimba}, {"Bell", Instrument::Bell},
        {"Bass", Instrument::Bass},       {"Pad", Instrument::Pad},
        {"Kick", Instrument::Kick},       {"Brush", Instrument::Brush},
        {"HiHat", Instrument::HiHat},     {"Shaker", Instrument::Shaker},
        {"Wood", Instrument::Wood},       {"Click", Instrument::Click},
        {"Blip", Instrument::Blip}};
    for (const auto& [known, instrument] : kNames)
        if (known == name) return instrument;
    engine::LogWarning("{}: no instrument {}; a marimba plays", SCORES, name);
    return Instrument::Marimba;
}

Song ReadSong(const json& score) {
    Song song;
    // The Song's own initial values serve as fallbacks, so a key left out keeps the synthesiser's
    // default.
    song.bpm = Number(score, "bpm", song.bpm, 40, 300);
    song.beats = Number(score, "beats", song.beats, 0.01f, MAX_BEATS);
    song.echoBeats = Number(score, "echoBeats", song.echoBeats, 0, 16);
    song.echoFeedback = Number(score, "echoFeedback", song.echoFeedback, 0, 0.95f);
    const std::vector<Bar> bars = ReadBars(score);
    // Only whole bars count: 18 beats give 4 bars. Below 4 beats there are none, and drums and
    // eighths add no notes.
    const int songBars = static_cast<int>(song.beats / 4);
    const json parts = score.value("parts", json::array());
    size_t notes = 0;
    for (const json& entry : parts.is_array() ? parts : json::array()) {
        if (!entry.is_object()) continue;
        Part part;
        part.instrument = InstrumentNamed(Text(entry, "instrument"));
        part.gain = Number(entry, "gain", 1, 0, 4);
        part.pan = Number(entry, "pan", 0, -1, 1);
        part.echo = Number(entry, "echo", 0, 0, 1);
        part.glide = Number(entry, "glide", 1, 0, 8);
        const json play = entry.value("play", json::array());
        for (const json& p : play.is_array() ? play : json::array()) Play(part, p, bars, songBars);
        notes += part.notes.size();
        // The count runs across parts and is checked after each one. Over the limit the whole clip
        // is given up: the empty Song has no parts, so Render treats it as silent and returns an
        // empty buffer.
        if (notes > MAX_NOTES) {
            engine::LogError("{}: more than {} notes in a clip", SCORES, MAX_NOTES);
            return {};
        }
        song.parts.push_back(std::move(part));
    }
    return song;
}

}  // namespace

const json& Find(const char* name) {
    // Read on the first call and kept. If the file cannot be read, an empty object is kept
    // instead, and every later lookup ends at the error below.
    static const json scores = [] {
        auto loaded = engine::LoadJsonAsset(SCORES);
        return loaded && loaded->is_object() ? loaded->value("clips", json::object())
                                             : json::object();
    }();
    // Static because the function returns a reference, which must outlive the call.
    static const json none = json::object();
    // "clips" may hold something other than an object, and a lookup by name is made only on an
    // object.
    const auto it = scores.is_object() ? scores.find(name) : scores.end();
    if (it != scores.end() && it->is_object()) return *it;
    engine::LogError("{}: no score for {}", SCORES, name);
    return none;
}

engine::StereoBuffer Render(const json& score) {
    if (!score.is_object()) return {};
    const Song song = ReadSong(score);
    // all_of is also true for an empty list, so a song without parts counts as silent.
    const bool silent = std::all_of(song.parts.begin(), song.parts.end(),
                                    [](const Part& part) { return part.notes.empty(); });
    if (silent) {
        engine::LogError("{}: a score with no notes", SCORES);
        return {};
    }
    // A loop ignores "tail"; a one-shot takes it from the score, held to 0 to 10 and 0 when
    // absent.
    engine::StereoBuffer buffer = Flag(score, "loop")
                                      ? RenderLoop(song)
                                      : RenderOneShot(song, Number(score, "tail", 0, 0, 10));
    // Mastering comes last, on the whole mix. The peak defaults to -3 dB and cannot be set above
    // 0.
    Master(buffer, Number(score, "peakDb", -3, -60, 0));
    return buffer;
}

}  // namespace SoundScores
