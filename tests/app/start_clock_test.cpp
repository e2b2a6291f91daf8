/*
 * Checks that a start moment is parsed strictly as UTC and that a clock started there moves on
 * with real time. The second test sleeps for real and uses tolerances instead of exact times.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "app/StartClock.h"

using namespace engine;

namespace {

TEST(StartClock, ReadsAUtcMomentAndRefusesAnythingElse) {
    EXPECT_EQ(app::ParseClockStart("2027-01-05T10:00:00Z"), TicksFromCivil({2027, 1, 5, 10, 0, 0}));
    EXPECT_EQ(app::ParseClockStart("2027-01-05T10:30Z"), TicksFromCivil({2027, 1, 5, 10, 30, 0}));
    // Each text breaks one thing: no time, no 'T', no 'Z', a day, month or hour out of range, or
    // trailing text.
    for (const char* text :
         {"", "2027-01-05", "2027-01-05 10:00:00Z", "2027-01-05T10:00:00", "2027-02-31T10:00:00Z",
          "2027-13-01T10:00:00Z", "2027-01-05T24:00:00Z", "2027-01-05T10:00:00Zjunk"})
        EXPECT_FALSE(app::ParseClockStart(text)) << text;
}

TEST(StartClock, StartsAtTheMomentAndRunsOnWithLocalTimeAtTheMachinesOffset) {
    const Ticks start = TicksFromCivil({2027, 1, 5, 10, 0, 0});
    const app::StartedWallClock clock(start);
    const SystemWallClock system;
    EXPECT_LT(clock.NowUtcTicks() - start, kTicksPerSecond);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_GE(clock.NowUtcTicks() - start, 20 * kTicksPerSecond / 1000);
    // The UTC and local readings are taken at slightly different instants, so the offsets are
    // compared to within one second.
    const Ticks offset = system.NowLocalTicks() - system.NowUtcTicks();
    EXPECT_NEAR(static_cast<double>(clock.NowLocalTicks() - clock.NowUtcTicks()),
                static_cast<double>(offset), static_cast<double>(kTicksPerSecond));
}

}  // namespace
