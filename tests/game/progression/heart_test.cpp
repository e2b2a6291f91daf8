/*
 * Checks how the heart count and the queue of return times move together in the store. Cases
 * change hearts through CommonData and read both values back, on a clock that stands still unless
 * advanced, so due times can be stated exactly as thirty-minute steps from Now. They start at a
 * capacity of five. The last case forks a child whose store ends the process in the middle of a
 * heart loss, then opens the same SQLite file in the parent to see what survived.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "game/progression/CommonData.h"
#include "platform/log/Log.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "progression_fixture.h"

namespace {

// The player's store, and a kill at its nth write: what a crash between two writes leaves.
class KilledAtWrite final : public engine::KeyValueStore {
  public:
    KilledAtWrite(const std::filesystem::path& file, int write) : _store(file), _left(write) {}
    int32_t GetInt(std::string_view key, int32_t fallback) override {
        return _store.GetInt(key, fallback);
    }
    void SetInt(std::string_view key, int32_t value) override {
        // Counted before the write is passed on, so the nth write never reaches the store while
        // the ones before it do.
        Count();
        _store.SetInt(key, value);
    }
    std::string GetString(std::string_view key, std::string_view fallback) override {
        return _store.GetString(key, fallback);
    }
    void SetString(std::string_view key, std::string_view value) override {
        Count();
        _store.SetString(key, value);
    }
    bool HasKey(std::string_view key) override { return _store.HasKey(key); }

  private:
    void BeginTransaction() override {
        // Transactions are held as objects on the wrapped store. Popping the last one destroys the
        // innermost first, so nested ones close in reverse order.
        _open.push_back(std::make_unique<engine::StoreTransaction>(_store));
    }
    void CommitTransaction() override { _open.pop_back(); }
    void Count() {
        // _exit runs no destructors, so a transaction still open is cut off rather than ended.
        // Status 0 tells the parent that the kill was reached.
        if (--_left == 0) _exit(0);
    }

    engine::SqliteKeyValueStore _store;
    int _left;
    // Declared after _store, so entries left here are destroyed while the store they refer to
    // still exists.
    std::vector<std::unique_ptr<engine::StoreTransaction>> _open;
};

using Ticks = engine::Ticks;
using Times = std::vector<Ticks>;

class Hearts : public ProgressionTest {
  protected:
    // Hearts set without the setter's bookkeeping, as a stored profile would hold them.
    static void StoreHearts(int hearts) { engine::Store().SetInt("heart", hearts); }
};

TEST_F(Hearts, LosingTwoAtOnceQueuesThemThirtyMinutesApart) {
    const Ticks t = Now();
    CommonData::SetHeart(3);
    EXPECT_EQ(CommonData::Heart(), 3);
    EXPECT_EQ(CommonData::HeartTime(), (Times{t + 30 * kMinute, t + 60 * kMinute}));
}

TEST_F(Hearts, ALossWhileOthersArePendingComesBackAfterTheLastOfThem) {
    const Ticks t = Now();
    CommonData::SetHeart(4);
    _clock->Advance(10 * kMinute);
    // The new entry chains from t + 30, not from the present moment: t + 60 minutes, where
    // counting from now would give t + 40.
    CommonData::SetHeart(3);
    EXPECT_EQ(CommonData::HeartTime(), (Times{t + 30 * kMinute, t + 60 * kMinute}));
}

// A heart bought or given is one more: the next return stays where it was. One back on its
// time is the first of them.
TEST_F(Hearts, AGainedHeartTakesTheLastPendingTimeAndAReturnedOneTheFirst) {
    const Ticks t = Now();
    CommonData::SetHeart(2);
    // Going to 2 queued t + 30, 60 and 90 minutes. The gain drops t + 90, and ReturnHeart below
    // then drops t + 30.
    CommonData::SetHeart(3);
    EXPECT_EQ(CommonData::Heart(), 3);
    EXPECT_EQ(CommonData::HeartTime(), (Times{t + 30 * kMinute, t + 60 * kMinute}));
    CommonData::ReturnHeart();
    EXPECT_EQ(CommonData::Heart(), 4);
    EXPECT_EQ(CommonData::HeartTime(), Times{t + 60 * kMinute});
}

TEST_F(Hearts, NoWriteTakesHeartsBelowNone) {
    CommonData::SetHeart(0);
    // Held at 0, so there is no sixth missing heart to queue: five times for five hearts.
    CommonData::SetHeart(-1);
    EXPECT_EQ(CommonData::Heart(), 0);
    EXPECT_EQ(CommonData::HeartTime().size(), 5u);
}

TEST_F(Hearts, HeartsAboveCapacityNeedNoTimes) {
    CommonData::SetHeart(3);
    CommonData::SetHeart(8);  // a reward of 5
    EXPECT_EQ(CommonData::Heart(), 8);
    EXPECT_TRUE(CommonData::HeartTime().empty());

    for (int hearts : {7, 6, 5}) {
        CommonData::SetHeart(hearts);
        EXPECT_TRUE(CommonData::HeartTime().empty()) << hearts;
    }
    CommonData::SetHeart(4);
    EXPECT_EQ(CommonData::HeartTime(), Times{Now() + 30 * kMinute});
}

TEST_F(Hearts, ADropFromAboveCapacityQueuesOnlyTheHeartsMissingBelowIt) {
    // Stored directly, so that the drop to 3 is one single write. It loses five hearts, but only
    // two of them lie below the capacity of 5.
    StoreHearts(8);
    CommonData::SetHeart(3);
    EXPECT_EQ(CommonData::HeartTime(), (Times{Now() + 30 * kMinute, Now() + 60 * kMinute}));
}

TEST_F(Hearts, EqualWritesLeaveTheTimesAloneButStillEmit) {
    CommonData::SetHeart(4);
    const Times before = CommonData::HeartTime();
    // Created after the first SetHeart, so just the equal write is counted.
    EventCount changes(EventManager::EVENT_TYPE::HEART_CHANGE);
    CommonData::SetHeart(4);
    EXPECT_EQ(CommonData::HeartTime(), before);
    EXPECT_EQ(changes.Count(), 1);
}

TEST_F(Hearts, TheChangeEventComesAfterTheWrite) {
    int seenHearts = -1;
    size_t seenTimes = 0;
    // The handler reads through CommonData during the emit. An event sent before the writes would
    // show it the old 5 hearts and no times.
    EventManager::OnHeartChange.Add({&seenHearts, "seen", [&] {
                                         seenHearts = CommonData::Heart();
                                         seenTimes = CommonData::HeartTime().size();
                                     }});
    CommonData::SetHeart(2);
    // The handler refers to locals of this test, so it must be gone before they are.
    EventManager::OnHeartChange.Remove({&seenHearts, "seen"});
    EXPECT_EQ(seenHearts, 2);
    EXPECT_EQ(seenTimes, 3u);
}

TEST_F(Hearts, RemovingFromAnEmptyListDoesNothing) {
    CommonData::RemoveHeartTime();
    EXPECT_TRUE(CommonData::HeartTime().empty());
    CommonData::SetHeart(9);
    EXPECT_TRUE(CommonData::HeartTime().empty());
}

TEST_F(Hearts, AddHeartTimeChainsFromTheLastEntry) {
    const Ticks t = Now();
    CommonData::AddHeartTime();
    // The first entry is already overdue, yet the next still chains from it: t + 60 minutes, not t
    // + 75.
    _clock->Advance(45 * kMinute);
    CommonData::AddHeartTime();
    EXPECT_EQ(CommonData::HeartTime(), (Times{t + 30 * kMinute, t + 60 * kMinute}));
}

TEST_F(Hearts, TimesAreStoredAsJsonTicks) {
    const Ticks t = Now();
    CommonData::SetHeart(4);
    EXPECT_EQ(engine::Store().GetString("heart_time_key"),
              "{\"HeartTime\":[" + std::to_string(t + 30 * kMinute) + "]}");
}

TEST_F(Hearts, CapacityGrowsAtTheNextStart) {
    // Written out explicitly, because a count that was never written reads as the capacity and
    // would grow with it, as the second half shows.
    StoreHearts(5);
    EXPECT_EQ(Configs::HEART_MAX(), 5);  // read at this run's start
    CommonData::SetUpperLimitAmount(1);
    EXPECT_EQ(Configs::HEART_MAX(), 5);
    Configs::ResetHeartMax();  // next start
    EXPECT_EQ(Configs::HEART_MAX(), 6);
    EXPECT_EQ(CommonData::Heart(), 5) << "stored hearts stay as they were";
    EXPECT_TRUE(CommonData::HeartTime().empty());

    engine::SetStore(nullptr);
    CommonData::SetUpperLimitAmount(1);
    Configs::ResetHeartMax();
    EXPECT_EQ(CommonData::Heart(), 6) << "a never-written heart count is the capacity";
}

TEST_F(Hearts, DamagedTimesAreKeptAsideAndTheListStartsEmpty) {
    // In turn: cut-off text, a list without its object, a string for the list, a number beyond
    // 64-bit integers, a string as an entry, and a number too large for a signed 64-bit integer.
    const char* damaged[] = {"{\"HeartTime\":[1,2",      "[1,2]",
                             "{\"HeartTime\":\"soon\"}", "{\"HeartTime\":[1.5e40]}",
                             "{\"HeartTime\":[\"1\"]}",  "{\"HeartTime\":[18446744073709551615]}"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // A fresh store for each text, or the backup of the previous one would already hold the
        // key checked below.
        engine::SetStore(nullptr);
        engine::Store().SetString("heart_time_key", text);
        engine::LogCapture log;
        EXPECT_TRUE(CommonData::HeartTime().empty());
        // The second read adds no log line: the first has already moved the damaged text aside.
        EXPECT_TRUE(CommonData::HeartTime().empty());
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(engine::Store().GetString("heart_time_key_damaged"), text);
        CommonData::SetHeart(4);
        EXPECT_EQ(CommonData::HeartTime().size(), 1u);
    }
}

TEST_F(Hearts, ASecondDamageKeepsTheFirstBackup) {
    engine::Store().SetString("heart_time_key", "first");
    // Called for its effect: reading is what moves the unparsable text to the backup key.
    CommonData::HeartTime();
    engine::Store().SetString("heart_time_key", "second");
    CommonData::HeartTime();
    EXPECT_EQ(engine::Store().GetString("heart_time_key_damaged"), "first");
    EXPECT_EQ(engine::Store().GetString("heart_time_key_damaged_2"), "second");
}

// Losing a heart writes its return time and the count; a kill between the two leaves neither.
TEST_F(Hearts, AKillBetweenTheWritesOfALostHeartLeavesNeither) {
    // The process id keeps test processes running at the same time off each other's file.
    const std::filesystem::path file =
        testing::TempDir() + "/hearts-" + std::to_string(getpid()) + ".sqlite";
    std::filesystem::remove(file);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With 2, the first write of the loss goes through and the second ends the child. The new
        // file holds no heart count, so it reads as full and SetHeart loses exactly one.
        engine::SetStore(std::make_unique<KilledAtWrite>(file, 2));
        CommonData::SetHeart(Configs::HEART_MAX() - 1);
        // Reached only if the loss made fewer than two writes. Status 1 then fails the parent's
        // assertion.
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the kill never came";
    engine::SetStore(std::make_unique<engine::SqliteKeyValueStore>(file));
    // Without a transaction around both writes, the first would have stayed in the file, as a
    // lowered count or as a time for a heart never lost.
    EXPECT_EQ(CommonData::Heart(), Configs::HEART_MAX());
    EXPECT_TRUE(CommonData::HeartTime().empty());
    // The store is replaced first, so the database is no longer in use when its files are deleted.
    engine::SetStore(nullptr);
    // SQLite's write-ahead log and shared-memory files sit beside the database. Removing one that
    // doesn't exist is no error.
    for (const char* side : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + side);
}

}  // namespace
