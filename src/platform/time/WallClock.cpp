/*
 * Converts between calendar fields, ticks and text, and supplies the current time through a
 * replaceable clock. Conversions go through a day count relative to 1970-01-01, which is then
 * shifted to the year 1 origin of Ticks. Parsing relies on the two conversions being exact
 * inverses for real dates. Clock() looks up the installed clock on each call, so a SetClock takes
 * effect at the next one.
 */
#include "platform/time/WallClock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>

namespace engine {
namespace {

// Days from 1970-01-01 for a proleptic Gregorian date (Howard Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Years run from March here, so a leap day is the last day of its year; January and February
    // belong to the year before.
    y -= m <= 2;
    // Rounds down for negative years too: y = -1 gives era -1 and yoe 399, so yoe stays in 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year: March 1 gives 0, January 1 gives 306.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years hold 146097 days. For 1970-01-01, era 4 and doe 135080 add up to 719468, so the
    // result is 0.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

void CivilFromDays(int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // Takes out the leap days before dividing by 365; the last day of an era, 146096, gives year
    // 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = static_cast<int>(static_cast<int64_t>(yoe) + era * 400 + (m <= 2));
}

const int64_t kUnixEpochDays = -DaysFromCivil(1, 1, 1);  // days from 0001-01-01 to 1970-01-01

Ticks TicksFromUnixNanos(int64_t ns) {
    return kUnixEpochDays * kTicksPerDay + ns / 100;
}

std::unique_ptr<WallClock>& Installed() {
    static std::unique_ptr<WallClock> clock;
    return clock;
}

}  // namespace

Ticks TicksFromCivil(const CivilTime& t) {
    const int64_t days = DaysFromCivil(t.year, t.month, t.day) + kUnixEpochDays;
    return days * kTicksPerDay + t.hour * kTicksPerHour + t.minute * kTicksPerMinute +
           t.second * kTicksPerSecond;
}

CivilTime CivilFromTicks(Ticks ticks) {
    int64_t days = ticks / kTicksPerDay;
    Ticks rest = ticks % kTicksPerDay;
    // Division truncates toward zero, so tick -1 needs this step to become 23:59:59 of the day
    // before.
    if (rest < 0) {
        rest += kTicksPerDay;
        --days;
    }
    CivilTime t;
    CivilFromDays(days - kUnixEpochDays, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / kTicksPerHour);
    t.minute = static_cast<int>(rest % kTicksPerHour / kTicksPerMinute);
    t.second = static_cast<int>(rest % kTicksPerMinute / kTicksPerSecond);
    return t;
}

Ticks StartOfDay(Ticks ticks) {
    CivilTime t = CivilFromTicks(ticks);
    t.hour = t.minute = t.second = 0;
    return TicksFromCivil(t);
}

std::string FormatInvariant(Ticks ticks) {
    const CivilTime t = CivilFromTicks(ticks);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d %02d:%02d:%02d", t.month, t.day, t.year,
                  t.hour, t.minute, t.second);
    return buffer;
}

std::optional<Ticks> ParseInvariant(const std::string& text) {
    CivilTime t;
    int consumed = 0;
    if (text.size() != 19 ||
        std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d%n", &t.month, &t.day, &t.year, &t.hour,
                    &t.minute, &t.second, &consumed) != 6 ||
        consumed != 19)
        return std::nullopt;
    if (t.month < 1 || t.month > 12 || t.day < 1 || t.hour > 23 || t.minute > 59 || t.second > 59)
        return std::nullopt;
    const Ticks ticks = TicksFromCivil(t);
    // TicksFromCivil rolls a day past the month's end forward, so 02/30/2026 comes back as 03/02
    // and differs.
    if (CivilFromTicks(ticks) != t) return std::nullopt;  // e.g. 02/30
    return ticks;
}

Ticks SystemWallClock::NowUtcTicks() const {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                        std::chrono::system_clock::now().time_since_epoch())
                        .count();
    return TicksFromUnixNanos(ns);
}

Ticks SystemWallClock::NowLocalTicks() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // The offset is the one in force now, daylight saving included. Adding it to the UTC ticks
    // keeps the fraction of a second that time_t lacks.
    return NowUtcTicks() + static_cast<Ticks>(local.tm_gmtoff) * kTicksPerSecond;
}

WallClock& Clock() {
    static SystemWallClock system;
    return Installed() ? *Installed() : system;
}

// The caller owns the returned clock and can pass it back to restore it; null selects the system
// clock. References from Clock() to the replaced clock last only as long as that returned pointer.
std::unique_ptr<WallClock> SetClock(std::unique_ptr<WallClock> clock) {
    return std::exchange(Installed(), std::move(clock));
}

}  // namespace engine
