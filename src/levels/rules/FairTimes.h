#pragma once

#include <string>

#include "levels/records/StageDataConfig.h"
#include "levels/rules/FairPlay.h"

// Times a level from its visible-info player rather than from the solver's all-seeing plan:
// the countdown gives 4 s a drag to the longest board the player cleared, plus 30 s, and each
// customer order is lengthened by a quarter until none runs out on a player who serves it first.
namespace FairTimes {

// Seconds the player needs for 95 % of the boards it cleared, at 4 s a drag, plus 30 s; a
// countdown under it, or over twice it and 30 s, is out of line.
int FairSeconds(const FairPlay::Result& fair);

// The countdown for the boards the player cleared, in tens of seconds (0 when none was).
int Countdown(const FairPlay::Result& fair);

// Sets the level's times; `fair` receives the player's figures on the level as left. Returns
// what changed, empty when nothing did.
std::string Set(StageDataConfig& config, const FairPlay::Options& options, FairPlay::Result& fair);

}  // namespace FairTimes
