/*
 * Checks the rule of one daily gift per UTC date and the contents of the fourteen shipped gifts.
 * The date tests place a fake clock on a day in March 2026 and then try a claim, which asks for
 * permission first and stamps the date only when it is given. The stamp stays in the store between
 * tries, so the order of the moments within a test is part of what it proves.
 */
#include <string>
#include <vector>

#include "game/cosmetics/SkinDataSO.h"
#include "game/progression/DailyRewardClock.h"
#include "game/progression/RewardAssets.h"
#include "game/progression/UserData.h"
#include "platform/store/KeyValueStore.h"
#include "progression_fixture.h"

namespace {

using engine::TicksFromCivil;

class DailyRewardClock : public ProgressionTest {
  protected:
    // Sets an absolute UTC moment, so a test can move backwards as easily as forwards.
    void At(int day, int hour, int minute) {
        _clock->SetUtc(TicksFromCivil({2026, 3, day, hour, minute, 0}));
    }
    // Claims when a claim is allowed; says whether it was.
    bool Claim() {
        // A refused try returns before the stamp, so it does not alter the date that later tries
        // are compared with.
        if (!Utils::CheckValidDailyReward()) return false;
        Utils::StampDailyReward();
        return true;
    }
};

// With no claim behind the player, the stored date reads as midnight of the day before: on the
// 14th it is the 13th, so the new-date rule already allows a claim.
TEST_F(DailyRewardClock, ANewPlayerMayClaimAtOnceAndTheStoredDateIsYesterday) {
    At(14, 9, 30);
    EXPECT_TRUE(Utils::CheckValidDailyReward());
    EXPECT_EQ(UserData::TimeDailyReward(), "03/13/2026 00:00:00");
}

TEST_F(DailyRewardClock, OneClaimPerUtcDate) {
    struct Case {
        int day, hour, minute;
        bool allowed;
    };
    // 23:59 then 00:01 are two dates; a second try on the same date is refused.
    const std::vector<Case> cases{{14, 23, 59, true},
                                  {15, 0, 1, true},
                                  {15, 23, 59, false},
                                  {16, 0, 0, true},
                                  {16, 12, 0, false}};
    // The rows share one store and run in order. The row for 23:59 on the 15th is refused only
    // because the one at 00:01 stamped that date.
    for (const Case& c : cases) {
        At(c.day, c.hour, c.minute);
        EXPECT_EQ(Claim(), c.allowed) << c.day << " " << c.hour << ":" << c.minute;
    }
}

// Missed days do not add up: the first claim on the 11th stamps that date, and the second finds it
// taken.
TEST_F(DailyRewardClock, TenDaysAwayGiveOneClaim) {
    At(1, 10, 0);
    ASSERT_TRUE(Claim());
    At(11, 10, 0);
    EXPECT_TRUE(Claim());
    EXPECT_FALSE(Claim());
}

// The last claim is on the 20th, so the 12th and 13th are both refused although they are different
// dates. Only a date later than the stamp, here the 21st at midnight, opens the next gift.
TEST_F(DailyRewardClock, AClockSetBackWaitsForTheDayAfterTheLastClaimToReallyBegin) {
    At(20, 10, 0);
    ASSERT_TRUE(Claim());
    At(12, 10, 0);  // set back eight days
    EXPECT_FALSE(Claim());
    At(13, 0, 0);
    EXPECT_FALSE(Claim()) << "the 13th is still behind the 20th the player has seen";
    At(21, 0, 0);
    EXPECT_TRUE(Claim());
}

TEST(DailyRewardGroups, AFortnightOfRisingGiftsWithASkinOnTheSeventhAndLastDay) {
    const std::vector<RewardGroupSO>& groups = ShippedDailyRewards();
    ASSERT_EQ(groups.size(), 14u);
    int previousCoins = 0;
    for (std::size_t day = 0; day < groups.size(); ++day) {
        // Summed over the group, since one day's gift can hold several contents.
        int coins = 0;
        const SkinDataSO* skin = nullptr;
        for (const RewardContent& content : groups[day].RewardData()) {
            ASSERT_NE(content.RewardType, nullptr) << "day " << day + 1;
            if (content.RewardType->_key == "coin") coins += content.Value;
            // The cast gives null for an asset that is not a skin, so only real skins count
            // towards the check below.
            if (content.RewardType->_rewardAsset)
                skin = dynamic_cast<const SkinDataSO*>(content.RewardType->_rewardAsset);
        }
        // Equal amounts pass too; the coins may level off but not drop from one day to the next.
        EXPECT_GE(coins, previousCoins) << "day " << day + 1;
        previousCoins = coins;
        // The index starts at 0, so 6 and 13 are the seventh and fourteenth days. Comparing the
        // two conditions fails both for a missing skin and for one on another day.
        EXPECT_EQ(skin != nullptr, day == 6 || day == 13) << "day " << day + 1;
        if (skin) {
            EXPECT_TRUE(skin->IsLocked());
        }
    }
}

TEST_F(DailyRewardClock, TheSkinGiftUnlocksItsSkin) {
    const RewardGroupSO& seventh = ShippedDailyRewards().at(6);
    // Hands out the gift directly, without the calendar or a claim, so the flag checked next comes
    // from the reward alone.
    seventh.ReceiveReward();
    EXPECT_EQ(engine::Store().GetInt("Unlock_HAT_4", 0), 1);
}

}  // namespace
