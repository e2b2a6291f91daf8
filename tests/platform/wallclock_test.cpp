/*
 * Checks the conversions between calendar dates, ticks and text, the real and the fake clock, and
 * the repeatability of seeded random numbers.
 */
#include "platform/time/WallClock.h"

#include <gtest/gtest.h>

#include "platform/time/Random.h"

using namespace engine;

TEST(WallClock, TicksMatchTheCalendar) {
    struct Case {
        CivilTime civil;
        Ticks ticks;
    };
    // Known values of the 100 ns tick count since 0001-01-01.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0},
        {{1970, 1, 1, 0, 0, 0}, 621355968000000000},
        {{2000, 1, 1, 0, 0, 0}, 630822816000000000},
        {{2000, 2, 29, 12, 30, 15}, 630874242150000000},
    };
    // Both directions are checked. The last case is 59 days, 12:30:15 after the one before:
    // 5142615 seconds of ten million ticks, with the leap day still to be reached correctly.
    for (const auto& c : cases) {
        EXPECT_EQ(TicksFromCivil(c.civil), c.ticks);
        EXPECT_EQ(CivilFromTicks(c.ticks), c.civil);
    }
}

TEST(WallClock, SystemClockIsNearUnixTime) {
    SystemWallClock clock;
    const Ticks since1970 = clock.NowUtcTicks() - 621355968000000000;
    EXPECT_GT(since1970 / kTicksPerDay, 20000);  // after 2024
}

TEST(WallClock, InvariantTextRoundTripsAndRejectsOtherForms) {
    const Ticks t = TicksFromCivil({2026, 3, 7, 9, 5, 0});
    EXPECT_EQ(FormatInvariant(t), "03/07/2026 09:05:00");
    EXPECT_EQ(ParseInvariant("03/07/2026 09:05:00"), t);
    // Empty text, another field order, a day and a month that do not exist, missing leading zeros
    // and a trailing character are all refused.
    for (const char* bad : {"", "2026-03-07 09:05:00", "02/30/2026 00:00:00", "3/7/2026 9:05:00",
                            "03/07/2026 09:05:00x", "13/01/2026 00:00:00"})
        EXPECT_FALSE(ParseInvariant(bad).has_value()) << bad;
}

TEST(WallClock, StartOfDayAndFakeClock) {
    // 23:00 UTC plus two hours is 01:00 local, already the next day. An hour later UTC reaches
    // midnight too.
    FakeWallClock clock(TicksFromCivil({2026, 5, 1, 23, 0, 0}), 2 * kTicksPerHour);
    EXPECT_EQ(CivilFromTicks(clock.NowLocalTicks()).day, 2);
    EXPECT_EQ(StartOfDay(clock.NowLocalTicks()), TicksFromCivil({2026, 5, 2, 0, 0, 0}));
    clock.Advance(kTicksPerHour);
    EXPECT_EQ(CivilFromTicks(clock.NowUtcTicks()).day, 2);
}

TEST(RandomSource, SeededDrawsRepeatAndStayInRange) {
    Random a(7), b(7);
    for (int i = 0; i < 200; ++i) {
        const int x = a.Below(5);
        EXPECT_EQ(x, b.Below(5));
        EXPECT_GE(x, 0);
        EXPECT_LT(x, 5);
        const float f = a.Range(1.f, 2.f);
        // The result is dropped, but the draw keeps b in step with a.
        b.Range(1.f, 2.f);
        EXPECT_GE(f, 1.f);
        EXPECT_LT(f, 2.f);
    }
    EXPECT_EQ(a.Below(0), 0);
}
