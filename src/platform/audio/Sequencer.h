#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Synth.h"

namespace engine::synth {

struct Note {
    float beat = 0;   // start, in beats from the start of the song
    float beats = 1;  // held length in beats
    float midi = 60;
    float velocity = 1;
};

// One instrument's line in a song.
struct Part {
    Instrument instrument = Instrument::Marimba;
    std::vector<Note> notes;
    float gain = 1;
    float pan = 0;   // -1 left .. 1 right
    float echo = 0;  // share sent to the song's echo
    float glide = 1;
};

struct Song {
    float bpm = 120;
    float beats = 16;  // length of the loop or phrase
    std::vector<Part> parts;
    float echoBeats = 0.75f;
    float echoFeedback = 0.35f;
};

// MIDI number of a note name such as "C4", "F#3" or "Bb5"; -1 for anything else.
float NoteNumber(std::string_view name);

// Notes from a compact text: tokens "pitch:beats" in sequence, "r:beats" for a rest and
// "C4+E4+G4:2" for a chord. Unreadable tokens are skipped with a warning.
std::vector<Note> ParseNotes(std::string_view text, float startBeat = 0, float velocity = 1);

// A seamless loop exactly `beats` long: tails and echoes that run past the end wrap to the
// start, so the last sample flows into the first.
StereoBuffer RenderLoop(const Song& song, int sampleRate = 44100);

// A one-shot: the phrase plus its ringing tail and echoes.
StereoBuffer RenderOneShot(const Song& song, float tailSeconds, int sampleRate = 44100);

// Removes any DC offset and scales the peak to `peakDb` (dBFS).
void Master(StereoBuffer& buffer, float peakDb);

}  // namespace engine::synth
