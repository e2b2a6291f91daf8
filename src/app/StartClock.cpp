/*
 * Parses a strict UTC start time and runs a wall clock displaced to it.
 */
#include "app/StartClock.h"

#include <cstdio>

namespace app {

std::optional<engine::Ticks> ParseClockStart(const std::string& text) {
    engine::CivilTime t;
    char tee = 0, zed = 0, rest = 0;
    // The last %c catches trailing text, so a full match reads exactly eight fields. For
    // 2027-01-05T10:00Z this stops after six, and the shorter form below reads seven.
    int read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d:%2d%c%c", &t.year, &t.month, &t.day,
                           &tee, &t.hour, &t.minute, &t.second, &zed, &rest);
    if (read != 8) {
        t.second = 0;
        read = std::sscanf(text.c_str(), "%4d-%2d-%2d%c%2d:%2d%c%c", &t.year, &t.month, &t.day,
                           &tee, &t.hour, &t.minute, &zed, &rest);
        if (read != 7) return std::nullopt;
    }
    // %2d also accepts a sign, so the lower bounds matter.
    const bool inRange = t.year >= 1 && t.year <= 9999 && t.month >= 1 && t.month <= 12 &&
                         t.day >= 1 && t.day <= 31 && t.hour <= 23 && t.minute <= 59 &&
                         t.second <= 59 && t.hour >= 0 && t.minute >= 0 && t.second >= 0;
    if (tee != 'T' || zed != 'Z' || !inRange) return std::nullopt;
    const engine::Ticks ticks = engine::TicksFromCivil(t);
    // 31 February is not a day: it comes back as another date.
    if (engine::CivilFromTicks(ticks).day != t.day) return std::nullopt;
    return ticks;
}

// The shift is taken once and needs _system, declared before it, to be constructed first. Starting
// at 10:00 when the system says 08:00 UTC gives two hours, so 09:00 local reads 11:00.
StartedWallClock::StartedWallClock(engine::Ticks utcStart)
    : _shift(utcStart - _system.NowUtcTicks()) {}

engine::Ticks StartedWallClock::NowUtcTicks() const {
    return _system.NowUtcTicks() + _shift;
}

engine::Ticks StartedWallClock::NowLocalTicks() const {
    return _system.NowLocalTicks() + _shift;
}

}  // namespace app
