#pragma once

#include <cstdint>
#include <vector>

namespace engine::synth {

// The small instrument set the game's sounds are made of. Every voice starts and ends at
// silence, so voices can be summed anywhere in a buffer without clicks.
enum class Instrument {
    EPiano,   // FM electric piano
    Pluck,    // plucked nylon string (Karplus-Strong)
    Marimba,  // struck bar with a fourth partial
    Bell,     // glockenspiel with inharmonic partials
    Bass,     // round sine bass
    Pad,      // slow detuned triangles
    Kick,     // soft kick drum
    Brush,    // brushed snare
    HiHat,    // closed hat
    Shaker,   // egg shaker
    Wood,     // wood block
    Click,    // short falling blip for buttons
    Blip,     // sine glide, for pick-ups
};

struct VoiceSpec {
    Instrument instrument = Instrument::Marimba;
    float frequency = 440.f;
    float duration = 0.25f;  // seconds the note is held; the tail rings on after it
    float velocity = 1.f;    // 0..1
    float glide = 1.f;       // end frequency ÷ start frequency, for Click and Blip
    uint32_t seed = 1;       // noise source of noisy instruments
};

float MidiToFrequency(float midi);

// One note, mono, including its release tail.
std::vector<float> RenderVoice(const VoiceSpec& tone, int sampleRate);

}  // namespace engine::synth
