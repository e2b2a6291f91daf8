#include "game/shell/GameSounds.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "platform/audio/Sequencer.h"

using namespace engine::synth;

namespace {

// One bar of a progression: the comping voicing and the bass's root and fifth.
struct Bar {
    const char* voicing;
    const char* root;
    const char* fifth;
};

struct Hit {
    float at;  // beat inside the bar
    float beats;
    float velocity;
};

std::vector<float> Pitches(std::string_view names) {
    std::vector<float> out;
    size_t pos = 0;
    while (pos < names.size()) {
        const size_t space = std::min(names.find(' ', pos), names.size());
        if (space > pos) out.push_back(NoteNumber(names.substr(pos, space - pos)));
        pos = space + 1;
    }
    return out;
}

float Pitch(const char* name) {
    return NoteNumber(name);
}

template <size_t N>
void Comp(Part& part, const std::array<Bar, N>& bars, std::initializer_list<Hit> hits,
          float strum = 0) {
    for (size_t b = 0; b < N; ++b) {
        const std::vector<float> chord = Pitches(bars[b].voicing);
        for (const Hit& h : hits)
            for (size_t k = 0; k < chord.size(); ++k)
                part.notes.push_back({4.f * b + h.at + strum * k, h.beats, chord[k], h.velocity});
    }
}

// Root on the downbeat, fifth in the middle and a half-step lead into the next bar's root.
template <size_t N>
void WalkingBass(Part& part, const std::array<Bar, N>& bars) {
    for (size_t b = 0; b < N; ++b) {
        const float start = 4.f * b;
        const float next = Pitch(bars[(b + 1) % N].root);
        part.notes.push_back({start, 1.5f, Pitch(bars[b].root), 0.9f});
        part.notes.push_back({start + 2, 1.f, Pitch(bars[b].fifth), 0.7f});
        part.notes.push_back({start + 3.5f, 0.45f, next - 1, 0.55f});
    }
}

template <size_t N>
void BossaBass(Part& part, const std::array<Bar, N>& bars) {
    for (size_t b = 0; b < N; ++b) {
        const float start = 4.f * b;
        const float root = Pitch(bars[b].root), fifth = Pitch(bars[b].fifth);
        part.notes.push_back({start, 1.4f, root, 0.9f});
        part.notes.push_back({start + 1.5f, 0.45f, root, 0.55f});
        part.notes.push_back({start + 2, 1.4f, fifth, 0.8f});
        part.notes.push_back({start + 3.5f, 0.45f, fifth, 0.5f});
    }
}

template <size_t N>
void PumpingBass(Part& part, const std::array<Bar, N>& bars) {
    for (size_t b = 0; b < N; ++b)
        for (int e = 0; e < 8; ++e) {
            const float root = Pitch(bars[b].root) + (e == 7 ? 7.f : 0.f);
            part.notes.push_back({4.f * b + 0.5f * e, 0.4f, root, e % 2 ? 0.55f : 0.85f});
        }
}

// Chord tones rising and falling in eighths.
template <size_t N>
void Arpeggio(Part& part, const std::array<Bar, N>& bars) {
    static constexpr int kOrder[] = {0, 1, 2, 3, 2, 1, 2, 1};
    for (size_t b = 0; b < N; ++b) {
        const std::vector<float> chord = Pitches(bars[b].voicing);
        for (int e = 0; e < 8; ++e) {
            const size_t k = std::min<size_t>(kOrder[e], chord.size() - 1);
            part.notes.push_back({4.f * b + 0.5f * e, 0.45f, chord[k], e % 2 ? 0.45f : 0.6f});
        }
    }
}

void Drum(Part& part, int bars, float midi, std::initializer_list<Hit> hits) {
    for (int b = 0; b < bars; ++b)
        for (const Hit& h : hits) part.notes.push_back({4.f * b + h.at, h.beats, midi, h.velocity});
}

Part Line(Instrument instrument, float gain, float pan, float echo = 0) {
    Part p;
    p.instrument = instrument;
    p.gain = gain;
    p.pan = pan;
    p.echo = echo;
    return p;
}

Part Melody(Instrument instrument, std::string_view notes, float gain, float pan, float echo,
            float velocity) {
    Part p = Line(instrument, gain, pan, echo);
    p.notes = ParseNotes(notes, 0, velocity);
    return p;
}

// Relaxed café tune in F: electric piano, walking bass, brushes, marimba lead.
Song Home1() {
    static constexpr std::array<Bar, 16> bars{{
        {"F3 A3 C4 E4", "F2", "C3"},
        {"D3 F3 A3 C4", "D2", "A2"},
        {"G3 Bb3 D4 F4", "G2", "D3"},
        {"G3 Bb3 C4 E4", "C2", "G2"},
        {"F3 A3 C4 E4", "F2", "C3"},
        {"A3 C4 E4 G4", "A2", "E3"},
        {"Bb3 D4 F4 A4", "Bb2", "F3"},
        {"G3 Bb3 C4 E4", "C2", "G2"},
        {"D3 F3 A3 C4", "D2", "A2"},
        {"A3 C4 E4 G4", "A2", "E3"},
        {"Bb3 D4 F4 A4", "Bb2", "F3"},
        {"F3 A3 C4 E4", "F2", "C3"},
        {"G3 Bb3 D4 F4", "G2", "D3"},
        {"G3 Bb3 C4 E4", "C2", "G2"},
        {"F3 A3 C4 E4", "F2", "C3"},
        {"G3 Bb3 C4 E4", "C2", "G2"},
    }};
    Song song;
    song.bpm = 84;
    song.beats = 64;
    song.echoBeats = 0.75f;
    song.echoFeedback = 0.3f;
    Part keys = Line(Instrument::EPiano, 0.42f, -0.3f, 0.15f);
    Comp(keys, bars, {{0, 2.3f, 0.55f}, {2.5f, 1.4f, 0.4f}}, 0.012f);
    Part bass = Line(Instrument::Bass, 0.7f, 0);
    WalkingBass(bass, bars);
    Part kick = Line(Instrument::Kick, 0.45f, 0);
    Drum(kick, 16, 36, {{0, 0.1f, 0.6f}, {2.5f, 0.1f, 0.35f}});
    Part brush = Line(Instrument::Brush, 0.2f, 0.15f);
    Drum(brush, 16, 38, {{1, 0.1f, 0.5f}, {3, 0.1f, 0.5f}});
    Part shaker = Line(Instrument::Shaker, 0.1f, 0.35f);
    for (int e = 0; e < 8; ++e) Drum(shaker, 16, 80, {{0.5f * e, 0.1f, e % 2 ? 0.5f : 0.3f}});
    Part lead = Melody(Instrument::Marimba,
                       "A4:1 C5:0.5 A4:0.5 G4:1 F4:1  A4:1.5 F4:0.5 D4:2 "
                       "Bb4:1 A4:0.5 G4:0.5 F4:1 D4:1  E4:1 G4:1 C5:2 "
                       "A4:1 C5:0.5 A4:0.5 G4:1 F4:1  E5:1.5 C5:0.5 A4:2 "
                       "D5:1 C5:0.5 Bb4:0.5 A4:1 F4:1  G4:3 r:1 "
                       "F5:1 E5:0.5 D5:0.5 C5:1 A4:1  C5:1.5 E5:0.5 A4:2 "
                       "D5:1 F5:1 A5:1 F5:1  E5:1 C5:1 A4:2 "
                       "Bb4:1 D5:1 F5:1 D5:1  E5:1 D5:0.5 C5:0.5 Bb4:1 G4:1 "
                       "A4:2 C5:1 E5:1  G4:2 r:2",
                       0.5f, 0.25f, 0.3f, 0.7f);
    song.parts = {keys, bass, kick, brush, shaker, lead};
    return song;
}

// Bossa in C: nylon guitar, bossa bass, clave on the wood block, soft pad, electric piano lead.
Song Home2() {
    static constexpr std::array<Bar, 16> bars{{
        {"C3 G3 B3 E4", "C2", "G2"},
        {"A2 G3 C4 E4", "A2", "E2"},
        {"D3 A3 C4 F4", "D2", "A2"},
        {"G2 F3 B3 D4", "G2", "D2"},
        {"E3 B3 D4 G4", "E2", "B2"},
        {"A2 G3 C#4 E4", "A2", "E2"},
        {"D3 A3 C4 F4", "D2", "A2"},
        {"G2 F3 B3 D4", "G2", "D2"},
        {"F2 E3 A3 C4", "F2", "C3"},
        {"F2 D3 Ab3 C4", "F2", "C3"},
        {"E3 B3 D4 G4", "E2", "B2"},
        {"A2 G3 C#4 E4", "A2", "E2"},
        {"D3 A3 C4 F4", "D2", "A2"},
        {"G2 F3 B3 D4", "G2", "D2"},
        {"C3 G3 B3 E4", "C2", "G2"},
        {"G2 F3 B3 D4", "G2", "D2"},
    }};
    Song song;
    song.bpm = 96;
    song.beats = 64;
    song.echoBeats = 0.5f;
    song.echoFeedback = 0.28f;
    Part guitar = Line(Instrument::Pluck, 0.55f, -0.35f, 0.1f);
    Comp(guitar, bars, {{0, 0.8f, 0.55f}, {1.5f, 0.8f, 0.45f}, {3, 0.8f, 0.5f}}, 0.015f);
    Part bass = Line(Instrument::Bass, 0.7f, 0);
    BossaBass(bass, bars);
    Part pad = Line(Instrument::Pad, 0.22f, 0.2f);
    Comp(pad, bars, {{0, 3.8f, 0.5f}});
    Part clave = Line(Instrument::Wood, 0.12f, 0.4f);
    for (int b = 0; b < 16; b += 2) {
        for (float at : {0.f, 1.5f, 3.f}) clave.notes.push_back({4.f * b + at, 0.1f, 84, 0.6f});
        for (float at : {1.f, 2.f}) clave.notes.push_back({4.f * (b + 1) + at, 0.1f, 84, 0.6f});
    }
    Part shaker = Line(Instrument::Shaker, 0.1f, -0.2f);
    for (int e = 0; e < 8; ++e) Drum(shaker, 16, 80, {{0.5f * e, 0.1f, e % 2 ? 0.5f : 0.3f}});
    Part lead =
        Melody(Instrument::EPiano,
               "E5:1.5 D5:0.5 C5:1 B4:1  C5:3 r:1  F5:1.5 E5:0.5 D5:1 C5:1  B4:2 D5:2 "
               "G5:1.5 E5:0.5 D5:1 B4:1  C#5:2 E5:1 G5:1  F5:1.5 E5:0.5 D5:1 A4:1  B4:3 r:1 "
               "A4:1 C5:1 E5:1 F5:1  Ab4:1 C5:1 D5:1 F5:1  G5:2 E5:2  E5:1 C#5:1 A4:2 "
               "D5:1 F5:1 A5:1 F5:1  G5:1 F5:1 D5:1 B4:1  C5:4  r:2 B4:1 D5:1",
               0.45f, 0.3f, 0.35f, 0.55f);
    song.parts = {guitar, bass, pad, clave, shaker, lead};
    return song;
}

// Light and upbeat in G for levels: marimba tune over plucked arpeggios and a steady beat.
Song GamePlay() {
    static constexpr std::array<Bar, 16> bars{{
        {"G3 B3 D4 G4", "G2", "D3"},
        {"D3 F#3 A3 D4", "D2", "A2"},
        {"E3 G3 B3 E4", "E2", "B2"},
        {"C3 E3 G3 C4", "C2", "G2"},
        {"G3 B3 D4 G4", "G2", "D3"},
        {"D3 F#3 A3 D4", "D2", "A2"},
        {"C3 E3 G3 C4", "C2", "G2"},
        {"D3 F#3 A3 D4", "D2", "A2"},
        {"E3 G3 B3 E4", "E2", "B2"},
        {"C3 E3 G3 C4", "C2", "G2"},
        {"G3 B3 D4 G4", "G2", "D3"},
        {"D3 F#3 A3 D4", "D2", "A2"},
        {"E3 G3 B3 E4", "E2", "B2"},
        {"C3 E3 G3 C4", "C2", "G2"},
        {"A2 C3 E3 G3", "A2", "E2"},
        {"D3 F#3 A3 C4", "D2", "A2"},
    }};
    Song song;
    song.bpm = 120;
    song.beats = 64;
    song.echoBeats = 0.75f;
    song.echoFeedback = 0.25f;
    Part arp = Line(Instrument::Pluck, 0.4f, -0.4f, 0.12f);
    Arpeggio(arp, bars);
    Part bass = Line(Instrument::Bass, 0.55f, 0);
    PumpingBass(bass, bars);
    Part kick = Line(Instrument::Kick, 0.55f, 0);
    Drum(kick, 16, 36, {{0, 0.1f, 0.8f}, {2, 0.1f, 0.7f}, {3.5f, 0.1f, 0.35f}});
    Part snare = Line(Instrument::Brush, 0.3f, 0.1f);
    Drum(snare, 16, 38, {{1, 0.1f, 0.8f}, {3, 0.1f, 0.8f}});
    Part hat = Line(Instrument::HiHat, 0.12f, 0.3f);
    for (int e = 0; e < 8; ++e) Drum(hat, 16, 90, {{0.5f * e, 0.1f, e % 2 ? 0.7f : 0.4f}});
    const char* tune =
        "B4:0.5 D5:0.5 G5:1 F#5:0.5 E5:0.5 D5:1  A4:0.5 D5:0.5 F#5:1 E5:0.5 D5:0.5 A4:1 "
        "G4:0.5 B4:0.5 E5:1 D5:0.5 B4:0.5 G4:1  E5:1.5 D5:0.5 C5:1 B4:1 "
        "B4:0.5 D5:0.5 G5:1 F#5:0.5 E5:0.5 D5:1  A4:0.5 D5:0.5 F#5:1 E5:0.5 D5:0.5 A4:1 "
        "E5:0.5 G5:0.5 E5:0.5 C5:0.5 D5:1 E5:1  F#5:2 D5:1 r:1 "
        "G5:1 F#5:0.5 E5:0.5 B4:2  C5:0.5 E5:0.5 G5:1 E5:1 C5:1 "
        "D5:1 B4:0.5 D5:0.5 G5:2  F#5:1 E5:0.5 D5:0.5 A4:2 "
        "E5:0.5 F#5:0.5 G5:1 B5:1 G5:1  E5:1 G5:1 E5:1 C5:1 "
        "A4:0.5 C5:0.5 E5:1 G5:1 E5:1  F#5:1 D5:1 C5:1 A4:1";
    Part lead = Melody(Instrument::Marimba, tune, 0.55f, 0.2f, 0.25f, 0.8f);
    Part sparkle = Line(Instrument::Bell, 0.18f, 0.5f, 0.3f);
    for (int b : {0, 4, 8, 12}) sparkle.notes.push_back({4.f * b, 1, Pitch("D6"), 0.6f});
    song.parts = {arp, bass, kick, snare, hat, lead, sparkle};
    return song;
}

Song Phrase(float bpm, float beats, std::vector<Part> parts) {
    Song song;
    song.bpm = bpm;
    song.beats = beats;
    song.parts = std::move(parts);
    return song;
}

engine::StereoBuffer Mastered(engine::StereoBuffer buffer, float peakDb) {
    Master(buffer, peakDb);
    return buffer;
}

engine::StereoBuffer SoftClick() {
    Part click = Melody(Instrument::Click, "A5:0.03", 1, 0, 0, 0.8f);
    click.glide = 0.55f;
    return Mastered(RenderOneShot(Phrase(60, 0.03f, {click}), 0.07f), -8);
}

engine::StereoBuffer LightPickUp() {
    Part blip = Melody(Instrument::Blip, "D5:0.07", 1, 0, 0, 0.8f);
    blip.glide = 1.5f;
    Part ping = Melody(Instrument::Marimba, "r:0.04 A5:0.1", 0.5f, 0, 0, 0.6f);
    return Mastered(RenderOneShot(Phrase(60, 0.14f, {blip, ping}), 0.12f), -5);
}

engine::StereoBuffer WoodenTap() {
    Part tap = Melody(Instrument::Wood, "Eb5:0.05", 1, 0, 0, 1);
    Part body = Melody(Instrument::Wood, "r:0.01 Eb4:0.05", 0.6f, 0, 0, 0.8f);
    Part thump = Melody(Instrument::Kick, "C2:0.05", 0.3f, 0, 0, 0.6f);
    return Mastered(RenderOneShot(Phrase(60, 0.06f, {tap, body, thump}), 0.16f), -4);
}

engine::StereoBuffer BrightFlourish() {
    Part run = Melody(Instrument::Bell, "C5:0.25 E5:0.25 G5:0.25 C6:0.25 E6:0.25 G6:0.25", 0.8f,
                      0.2f, 0.35f, 0.8f);
    Part chord = Melody(Instrument::Marimba, "r:1.5 C5+E5+G5+C6:1.2", 0.7f, -0.2f, 0.3f, 0.8f);
    Part strum = Line(Instrument::Pluck, 0.5f, -0.1f, 0.2f);
    for (float m : Pitches("C4 G4 C5 E5 G5"))
        strum.notes.push_back({1.5f + 0.02f * (m - 60) / 3, 1.2f, m, 0.7f});
    Song song = Phrase(120, 2.7f, {run, chord, strum});
    song.echoBeats = 0.5f;
    return Mastered(RenderOneShot(song, 1.0f), -3);
}

engine::StereoBuffer FallingPhrase() {
    Part keys = Melody(Instrument::EPiano, "E5:0.5 D#5:0.5 D5:0.5 C#5:1.5", 0.8f, 0, 0.15f, 0.8f);
    Part low = Melody(Instrument::Marimba, "E4:0.5 D#4:0.5 D4:0.5 C#4:1.5", 0.5f, 0, 0, 0.6f);
    return Mastered(RenderOneShot(Phrase(120, 3, {keys, low}), 0.6f), -4);
}

// Three quick bells over a soft chord.
engine::StereoBuffer RisingSparkle() {
    Part bells = Melody(Instrument::Bell, "G5:0.12 C6:0.12 E6:0.3", 0.8f, 0.15f, 0.25f, 0.75f);
    Part chord = Melody(Instrument::Marimba, "C5+E5+G5:0.4", 0.5f, -0.15f, 0.1f, 0.6f);
    Song song = Phrase(120, 0.6f, {bells, chord});
    song.echoBeats = 0.25f;
    return Mastered(RenderOneShot(song, 0.35f), -5);
}

// A leap up, a run and a held major chord.
engine::StereoBuffer Fanfare() {
    Part lead = Melody(Instrument::Bell, "G4:0.25 C5:0.25 E5:0.25 G5:0.5 E5:0.25 C6:1.5", 0.8f,
                       0.1f, 0.3f, 0.8f);
    Part chord = Melody(Instrument::EPiano, "r:1.5 C4+G4+C5+E5:1.5", 0.6f, -0.1f, 0.2f, 0.7f);
    Part bass = Melody(Instrument::Marimba, "C3:0.5 G3:0.5 C4:0.5 C3:1.5", 0.5f, 0, 0, 0.6f);
    Song song = Phrase(132, 3, {lead, chord, bass});
    song.echoBeats = 0.5f;
    return Mastered(RenderOneShot(song, 0.8f), -3);
}

// A bright two-note ting, short enough to ring once per reward reaching its counter.
engine::StereoBuffer CoinTing() {
    Part ting = Melody(Instrument::Bell, "B5:0.05 E6:0.14", 0.7f, 0.1f, 0.1f, 0.7f);
    Part body = Melody(Instrument::Marimba, "r:0.05 E5:0.12", 0.4f, -0.1f, 0, 0.6f);
    return Mastered(RenderOneShot(Phrase(60, 0.2f, {ting, body}), 0.12f), -6);
}

template <Song (*Compose)()>
engine::StereoBuffer Track() {
    return Mastered(RenderLoop(Compose()), -3);
}

}  // namespace

const std::vector<GameSounds::Entry>& GameSounds::Clips() {
    using enum GameSounds::Kind;
    static const std::vector<Entry> clips{
        {"BUTTON_UI", Sound, SoftClick},
        {"SKEWER_UP", Sound, LightPickUp},
        {"SKEWER_DOWN", Sound, WoodenTap},
        {"CHEST_OPEN", Sound, BrightFlourish},
        {"LOSE", Sound, FallingPhrase},
        {"MERGE", Sound, RisingSparkle},
        {"WIN", Sound, Fanfare},
        {"REWARD_COLLECT", Sound, CoinTing},
        {"HOME_1", Music, Track<Home1>},
        {"HOME_2", Music, Track<Home2>},
        {"GAME_PLAY", Music, Track<GamePlay>},
    };
    return clips;
}
