#pragma once

#include "game/progression/DataPref.h"
#include "platform/time/WallClock.h"

// A stored record that starts afresh every local calendar day; the record itself decides what
// to reset when IsPastDay(LastDay) is true.
template <class T>
class LoopDayPref : public DataPref<T> {
  public:
    // Local ticks: the moment the record was made, or the midnight of its last reset.
    engine::Ticks LastDay = engine::Clock().NowLocalTicks();

    // True when `lastValue` lies on an earlier local calendar day than now.
    static bool IsPastDay(engine::Ticks lastValue) {
        return lastValue < engine::StartOfDay(engine::Clock().NowLocalTicks());
    }
};
