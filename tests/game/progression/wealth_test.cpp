/*
 * Runs coin, heart, chest, task and time-conversion operations on a store that can stop at a
 * chosen write, and checks that a kill leaves no half-made profile. An operation first runs
 * uninterrupted, to record the durable values before and after it and to count its writes. It then
 * runs again from the same prepared state, once per write, with the kill placed at that write. The
 * repeats match only because Fresh resets the store, the clock and the daily task cache together.
 */
#include "game/progression/Wealth.h"

#include <functional>
#include <memory>

#include "game/progression/BoosterData.h"
#include "game/progression/ChestData.h"
#include "game/progression/ChestDataSO.h"
#include "game/progression/CommonData.h"
#include "game/progression/CurrencyData.h"
#include "game/progression/DailyTaskData.h"
#include "game/progression/HeartManager.h"
#include "game/progression/PlayerClock.h"
#include "game/progression/RewardAssets.h"
#include "game/progression/TaskDataSO.h"
#include "game/progression/UserData.h"
#include "progression_fixture.h"
#include "support/CrashingStore.h"

namespace {

using engine::Ticks;

// A grant or spend of several keys, from a profile made for it.
struct Operation {
    const char* name;
    std::function<void()> prepare;
    std::function<void()> run;
};

class WealthKills : public ProgressionTest {
  protected:
    // A fresh run over a fresh store holding what `prepare` wrote.
    CrashingStore& Fresh(const Operation& op) {
        // Ownership goes to the engine, so the plain reference is what lets the test count writes
        // and set the kill. It belongs to this run: the next Fresh puts another store in its
        // place.
        auto store = std::make_unique<CrashingStore>();
        CrashingStore& raw = *store;
        engine::SetStore(std::move(store));
        // Cleared on both sides of prepare: first so that prepare does not build on tasks cached
        // from the previous store, then so that the operation starts without what prepare cached.
        DailyTaskData::ResetCache();
        _clock->SetUtc(_start);
        op.prepare();
        DailyTaskData::ResetCache();
        // Writes made by prepare must not count, or kill 1 could fall on the setup instead of the
        // operation.
        raw.ResetWrites();
        return raw;
    }

    // A fixed instant makes the repeats alike. The 31 minutes one case adds lead to 09:57:53,
    // still the same UTC day.
    const Ticks _start = engine::TicksFromCivil({2026, 3, 14, 9, 26, 53});
};

const ChestDataSO& Chests() {
    static const ChestDataSO chests = ChestDataSO::Load("data/ChestDataSO.json").value();
    return chests;
}

// Whatever write a kill falls on, the next run finds the profile as it was before or as it is
// after the operation: never a part of it.
TEST_F(WealthKills, AKillAtAnyWriteLeavesAllOfAGrantOrSpendOrNone) {
    const auto fiveHeartsMissing = [] { CommonData::SetHeart(0); };
    const Operation operations[] = {
        {"a lost level", [] { CommonData::SetIsLoseLastTime(true); },
         [] { Wealth::SettleUnwonLevel(); }},
        {"a level left unfinished, settled at the next start",
         [] { CommonData::SetIsLoseLastTime(true); }, [] { HeartManager::SettleAtStart(); }},
        {"a heart back on its time",
         [this] {
             CommonData::SetHeart(3);
             _clock->Advance(31 * kMinute);
         },
         [] { HeartManager::CheckHeart(); }},
        {"a heart bought",
         [&] {
             fiveHeartsMissing();
             CurrencyData::SetCoin(150);
         },
         [] { Wealth::BuyHeartWithCoins(100); }},
        {"a booster bought", [] { CurrencyData::SetCoin(150); },
         [] { Wealth::BuyBoosterWithCoins(2, 100, 1); }},
        {"time bought",
         [] {
             CurrencyData::SetCoin(400);
             CommonData::SetIsLoseLastTime(true);
         },
         [] { Wealth::BuyTimeWithCoins(300); }},
        {"a win that fills the chest",
         [&] {
             fiveHeartsMissing();
             UserData::SetCurrentLevel(10);
             // One short of the step, so the single win recorded below completes it.
             ChestData::SetWinLevelRewardStreak(Chests().StepLevelReward - 1);
             CommonData::SetIsLoseLastTime(true);
         },
         [] { Wealth::RecordWin(&Chests()); }},
        {"the chest doubled", fiveHeartsMissing, [] { Wealth::DoubleChest(Chests().Rewards); }},
        {"the third daily gift",
         [&] {
             fiveHeartsMissing();
             UserData::SetDailyRewardCount(2);
         },
         [] { Wealth::ClaimDailyGift(&ShippedDailyRewards().at(2), 14); }},
        {"a daily task's reward", [] { DailyTaskData::AddTaskProgress(7, TaskType::OpenChest, 1); },
         [] { Wealth::ClaimTask(7, TaskDataContainerSO::Shipped().Tasks.at(7).Rewards, true); }},
        {"a new day's tasks",
         [this] {
             DailyTaskData::AddTaskClaimed(0);
             _clock->Advance(engine::kTicksPerDay);
         },
         [] { DailyTaskData::InitData(); }},
        {"an older profile's local times",
         [] {
             // Written under the raw keys, past the setters, so that the conversion meets stored
             // text in the older form.
             engine::Store().SetString("heart_time_key", "{\"HeartTime\":[639091314000000000]}");
             engine::Store().SetString("DailyTaskData", "{\"LastDay\":639091000000000000}");
             engine::Store().SetInt("heart", 4);
         },
         [] { PlayerClock::ConvertLocalInstants(); }},
    };
    for (const Operation& op : operations) {
        SCOPED_TRACE(op.name);
        CrashingStore& whole = Fresh(op);
        const CrashingStore::Values before = whole.Durable();
        op.run();
        const CrashingStore::Values after = whole.Durable();
        const int writes = whole.Writes();
        // If before and after were equal, the comparison in the loop below could not tell a whole
        // operation from none.
        ASSERT_NE(before, after) << "the operation changed nothing";
        // Kills count from 1: an operation with 3 writes is rerun three times, stopped at write 1,
        // then 2, then 3, from a new store each time.
        for (int kill = 1; kill <= writes; ++kill) {
            CrashingStore& store = Fresh(op);
            store.KillAtWrite(kill);
            op.run();
            ASSERT_TRUE(store.Killed());
            store.Restart();
            EXPECT_TRUE(store.Durable() == before || store.Durable() == after)
                << "killed at write " << kill << " of " << writes;
        }
    }
}

}  // namespace
