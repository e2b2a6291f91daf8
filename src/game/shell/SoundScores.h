#pragma once

#include <nlohmann/json.hpp>

#include "platform/audio/AudioClip.h"

// The game's compositions are scores in "sounds/scores.json": per clip its tempo, length, echo,
// bars of chords and parts, each part an instrument and what it plays (melodies in note text,
// chord comping and bass lines over the bars, drum hits bar by bar). The synthesiser renders
// one here, mastered to its peak; a loop wraps its tails round to its start.
namespace SoundScores {

// The score of a clip by its name; an empty object (with one log line) when the file or the
// clip is missing.
const nlohmann::json& Find(const char* name);
// The clip the score makes; an empty buffer, with one log line, for a score that cannot be read.
engine::StereoBuffer Render(const nlohmann::json& score);

}  // namespace SoundScores
