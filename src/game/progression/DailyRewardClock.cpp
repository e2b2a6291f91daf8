#include "game/progression/DailyRewardClock.h"

#include "game/progression/UserData.h"
#include "platform/log/Log.h"
#include "platform/time/WallClock.h"

namespace Utils {

namespace {

engine::Ticks TodayUtc() {
    return engine::StartOfDay(engine::Clock().NowUtcTicks());
}

}  // namespace

bool CheckValidDailyReward() {
    const engine::Ticks today = TodayUtc();
    if (UserData::TimeDailyReward().empty())
        UserData::SetTimeDailyReward(engine::FormatInvariant(today - engine::kTicksPerDay));
    const auto stored = engine::ParseInvariant(UserData::TimeDailyReward());
    if (!stored) {
        engine::LogError("daily gift: unreadable claim date \"{}\", counted as yesterday",
                         UserData::TimeDailyReward());
        UserData::SetTimeDailyReward(engine::FormatInvariant(today - engine::kTicksPerDay));
        return true;
    }
    const engine::Ticks last = engine::StartOfDay(*stored);
    if (today < last) UserData::SetTimeDailyReward(engine::FormatInvariant(today));
    return today > last;
}

void StampDailyReward() {
    UserData::SetTimeDailyReward(engine::FormatInvariant(TodayUtc()));
}

}  // namespace Utils
