/*
 * Decides whether a daily gift is due by comparing two UTC dates, the player's clock and the
 * stored claim. The check may also write, filling in an empty or unreadable date.
 */
#include "game/progression/DailyRewardClock.h"

#include "game/progression/PlayerClock.h"
#include "game/progression/UserData.h"
#include "platform/log/Log.h"
#include "platform/time/WallClock.h"

namespace Utils {

namespace {

engine::Ticks TodayUtc() {
    return engine::StartOfDay(PlayerClock::NowUtc());
}

}  // namespace

bool CheckValidDailyReward() {
    const engine::Ticks today = TodayUtc();
    if (UserData::TimeDailyReward().empty())
        UserData::SetTimeDailyReward(engine::FormatInvariant(today - engine::kTicksPerDay));
    const auto stored = engine::ParseInvariant(UserData::TimeDailyReward());
    if (!stored) {
        // Logged before the overwrite below, since the message quotes the stored text.
        engine::LogError("daily gift: unreadable claim date \"{}\", counted as yesterday",
                         UserData::TimeDailyReward());
        UserData::SetTimeDailyReward(engine::FormatInvariant(today - engine::kTicksPerDay));
        return true;
    }
    // Calendar days count, not 24 hours: a claim at 23:50 allows the next at 00:00.
    const engine::Ticks last = engine::StartOfDay(*stored);
    // A claim dated after the clock: that day had begun, so the clock went back.
    if (today < last) PlayerClock::Remember(last);
    return today > last;
}

void StampDailyReward() {
    PlayerClock::RememberNow();
    UserData::SetTimeDailyReward(engine::FormatInvariant(TodayUtc()));
}

}  // namespace Utils
