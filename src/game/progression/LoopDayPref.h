#pragma once

#include "game/progression/DataPref.h"
#include "game/progression/PlayerClock.h"

// A stored record that starts afresh every local calendar day; the record itself decides what
// to reset when IsPastDay(LastDay) is true.
template <class T>
class LoopDayPref : public DataPref<T> {
  public:
    // UTC ticks: the moment the record was made, or the local midnight of its last reset.
    engine::Ticks LastDay = PlayerClock::NowUtc();

    // The UTC moment at which today's local calendar day began.
    static engine::Ticks StartOfToday() {
        return engine::StartOfDay(PlayerClock::NowLocal()) - PlayerClock::LocalOffset();
    }
    // True when the local day that began last began after `lastValue`.
    static bool IsPastDay(engine::Ticks lastValue) { return lastValue < StartOfToday(); }
};
