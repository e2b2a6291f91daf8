#pragma once

#include "platform/time/WallClock.h"

// The time the player's wealth is measured by: UTC, and never earlier than the latest moment a
// grant was made at. A device clock set back (to claim a day twice, or to refill hearts after
// setting it forward) reads as that latest moment until the real clock passes it again.
class PlayerClock {
  public:
    // UTC ticks: the device's clock, or the latest moment remembered when it is behind that.
    static engine::Ticks NowUtc();
    // Local ticks of NowUtc(): the device's present offset from UTC added.
    static engine::Ticks NowLocal();
    // The device's present offset of local time from UTC.
    static engine::Ticks LocalOffset();
    // Keeps `utc` as the latest moment seen when it is later than the one kept.
    static void Remember(engine::Ticks utc);
    // Keeps the present moment (NowUtc()); call it inside the transaction of the grant it dates.
    static void RememberNow();

    // Profiles from before instants were kept in UTC hold local ticks: converts them once, at the
    // device's present offset. Call before anything reads a heart time or the task day.
    static void ConvertLocalInstants();
};
