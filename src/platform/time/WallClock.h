#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Moments are 64-bit ticks: 100 ns intervals since 0001-01-01 00:00 (proleptic Gregorian).
using Ticks = int64_t;
constexpr Ticks kTicksPerSecond = 10'000'000;
constexpr Ticks kTicksPerMinute = 60 * kTicksPerSecond;
constexpr Ticks kTicksPerHour = 60 * kTicksPerMinute;
constexpr Ticks kTicksPerDay = 24 * kTicksPerHour;

struct CivilTime {
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    bool operator==(const CivilTime&) const = default;
};

Ticks TicksFromCivil(const CivilTime& t);
CivilTime CivilFromTicks(Ticks ticks);
// 00:00 of the calendar day that holds `ticks`.
Ticks StartOfDay(Ticks ticks);
// The culture-neutral date text "MM/dd/yyyy HH:mm:ss" and its strict parse.
std::string FormatInvariant(Ticks ticks);
std::optional<Ticks> ParseInvariant(const std::string& text);

// The device's wall clock, injectable so that time-based rules are testable without sleeping.
class WallClock {
  public:
    virtual ~WallClock() = default;
    virtual Ticks NowLocalTicks() const = 0;
    virtual Ticks NowUtcTicks() const = 0;
};

class SystemWallClock final : public WallClock {
  public:
    Ticks NowLocalTicks() const override;
    Ticks NowUtcTicks() const override;
};

// A clock that only moves when told to; local time is UTC plus a fixed offset.
class FakeWallClock final : public WallClock {
  public:
    explicit FakeWallClock(Ticks utcNow = TicksFromCivil({2026, 1, 1, 12, 0, 0}),
                           Ticks localOffset = 0)
        : _utc(utcNow), _offset(localOffset) {}
    Ticks NowLocalTicks() const override { return _utc + _offset; }
    Ticks NowUtcTicks() const override { return _utc; }
    void SetUtc(Ticks utc) { _utc = utc; }
    void SetLocal(Ticks local) { _utc = local - _offset; }
    void Advance(Ticks delta) { _utc += delta; }
    // A move to another time zone: UTC stays, local time follows the new offset.
    void SetLocalOffset(Ticks localOffset) { _offset = localOffset; }

  private:
    Ticks _utc;
    Ticks _offset;
};

// The process's clock; the system clock unless a test or tool installs another.
WallClock& Clock();
// Installs a clock and returns the previous one (null when it was the system clock).
std::unique_ptr<WallClock> SetClock(std::unique_ptr<WallClock> clock);

}  // namespace engine
