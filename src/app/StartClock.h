#pragma once

#include <optional>
#include <string>

#include "platform/time/WallClock.h"

namespace app {

// Reads "2027-01-05T10:00:00Z" (UTC, seconds optional); nothing for any other text.
std::optional<engine::Ticks> ParseClockStart(const std::string& text);

// The system clock moved to start at another moment: it runs from there at the real pace, and
// local time keeps the machine's offset from UTC (--clock, for heart timers and daily gifts).
class StartedWallClock final : public engine::WallClock {
  public:
    explicit StartedWallClock(engine::Ticks utcStart);
    engine::Ticks NowLocalTicks() const override;
    engine::Ticks NowUtcTicks() const override;

  private:
    engine::SystemWallClock _system;
    engine::Ticks _shift;
};

}  // namespace app
