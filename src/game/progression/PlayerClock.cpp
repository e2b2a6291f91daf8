/*
 * Gives a UTC time that does not fall behind the latest moment stored in the profile, and moves
 * older local times over to UTC. Reads take the later of the device clock and the stored moment,
 * while Remember only ever moves that moment forward. The one-time conversion has to run before
 * heart times or the task day are compared with this clock.
 */
#include "game/progression/PlayerClock.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "game/progression/CommonData.h"
#include "game/progression/DailyTaskData.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace {
constexpr std::string_view kLatestSeen = "latest_seen_utc";
constexpr std::string_view kInstantsUtc = "instants_utc";

// Ticks need 64 bits, more than an integer key holds, so they are kept as decimal text.
engine::Ticks LatestSeen() {
    const std::string text = engine::Store().GetString(kLatestSeen);
    engine::Ticks ticks = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // Tested before the parse error, so that empty text counts as no moment yet and is not logged.
    if (text.empty()) return 0;
    // The whole text has to be a number: "12x" stops early and is refused, as is a value too large
    // for ticks. The 0 returned lets the next Remember replace the bad text.
    if (error != std::errc{} || end != text.data() + text.size() || ticks < 0) {
        engine::LogError("player clock: unreadable latest time \"{}\", starting from now", text);
        return 0;
    }
    return ticks;
}
}  // namespace

engine::Ticks PlayerClock::NowUtc() {
    return std::max(engine::Clock().NowUtcTicks(), LatestSeen());
}

engine::Ticks PlayerClock::LocalOffset() {
    const engine::WallClock& clock = engine::Clock();
    // Both readings come from the device, not from NowUtc(), so a remembered moment cannot distort
    // the offset.
    return clock.NowLocalTicks() - clock.NowUtcTicks();
}

engine::Ticks PlayerClock::NowLocal() {
    return NowUtc() + LocalOffset();
}

void PlayerClock::Remember(engine::Ticks utc) {
    if (utc > LatestSeen()) engine::Store().SetString(kLatestSeen, std::to_string(utc));
}

void PlayerClock::RememberNow() {
    Remember(NowUtc());
}

void PlayerClock::ConvertLocalInstants() {
    if (engine::Store().GetInt(kInstantsUtc, 0) == 1) return;
    const engine::Ticks offset = LocalOffset();
    // Times, task day and mark belong in one transaction: times saved without the mark would be
    // shifted again at the next start. At two hours ahead of UTC, a stored 14:00 becomes 12:00
    // once.
    engine::StoreTransaction together;
    std::vector<engine::Ticks> times = CommonData::HeartTime();
    if (!times.empty()) {
        for (engine::Ticks& time : times) time -= offset;
        CommonData::StoreHeartTime(times);
    }
    if (engine::Store().HasKey("DailyTaskData")) {
        DailyTaskData::GetData().LastDay -= offset;
        DailyTaskData::SaveData();
    }
    engine::Store().SetInt(kInstantsUtc, 1);
}
