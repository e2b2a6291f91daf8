/*
 * Times a level by having it played, adjusting its times from the figures and playing it again,
 * until a measurement calls for no change or the rounds run out. The countdown is set from the
 * drags of the cleared boards, while order times grow step by step. Each pass plays the config the
 * pass before it rewrote.
 */
#include "levels/rules/FairTimes.h"

#include <algorithm>

#include "levels/records/LevelLimits.h"

namespace FairTimes {

namespace {

constexpr int ROUNDS = 8;

int RoundUpTen(int seconds) {
    return (seconds + 9) / 10 * 10;
}

}  // namespace

int FairSeconds(const FairPlay::Result& fair) {
    return 4 * fair.DragsAt(0.95) + 30;
}

// A longest board of 33 drags gives 4 * 33 + 30 = 162, rounded up to 170.
int Countdown(const FairPlay::Result& fair) {
    return fair.Drags.empty() ? 0 : RoundUpTen(4 * fair.Drags.back() + 30);
}

std::string Set(StageDataConfig& config, const FairPlay::Options& options, FairPlay::Result& fair) {
    std::string changes;
    const int most = static_cast<int>(LevelLimits::MAX_SECONDS);
    // At most eight adjustments and a ninth measurement, so `fair` is never older than the last
    // change.
    for (int round = 0; round <= ROUNDS; ++round) {
        fair = FairPlay::Measure(config, options);
        if (round == ROUNDS) break;  // the figures of the level as left
        bool changed = false;
        if (config.LimitData.Type == LimitType::Time && fair.Wins > 0) {
            const int want = std::min(Countdown(fair), most);
            const int limit = static_cast<int>(config.LimitData.LimitValue);
            // Lint flags a countdown under the fair time or far over it.
            if (limit < want || limit > 2 * FairSeconds(fair) + 30) {
                config.LimitData.LimitValue = static_cast<float>(want);
                changes += " countdown " + std::to_string(limit) + " -> " + std::to_string(want);
                changed = true;
            }
        }
        if (config.ShipperData.Active && fair.OrdersMissed > 0) {
            // An order of 45 s becomes 45 + 11 = 56, rounded up to 60.
            for (auto& order : config.ShipperData.ShipperDataDetails)
                order.Second = std::min(most, RoundUpTen(order.Second + order.Second / 4));
            // Order rounds in a row share one note.
            if (!changes.ends_with(" orders +25 %")) changes += " orders +25 %";
            changed = true;
        }
        if (!changed) break;
    }
    return changes;
}

}  // namespace FairTimes
