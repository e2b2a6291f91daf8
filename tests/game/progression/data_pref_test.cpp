/*
 * Covers how a record is kept as JSON in the key-value store, mostly through DailyTaskData and
 * once through a tiny type of its own. The first read loads the record or creates and saves a
 * default one, later reads return the same cached object, and changes reach the store only through
 * SaveData. ResetCache plays the part of an app restart: whatever was not saved before it is gone.
 * The last test covers the day comparison, which depends on the local offset of the clock.
 */
#include <string>

#include "game/progression/DailyTaskData.h"
#include "game/progression/DataPref.h"
#include "platform/log/Log.h"
#include "progression_fixture.h"

namespace {

using Ticks = engine::Ticks;

using DailyTaskRecord = ProgressionTest;

// The mere first read must write the key, so a player has a stored record from then on.
TEST_F(DailyTaskRecord, IsWrittenAtItsFirstReadAndCachedForTheRun) {
    EXPECT_FALSE(engine::Store().HasKey("DailyTaskData"));
    DailyTaskData& first = DailyTaskData::GetData();
    EXPECT_TRUE(engine::Store().HasKey("DailyTaskData"));
    EXPECT_EQ(first.LastDay, Now());
    EXPECT_TRUE(first.TasksClaimed.empty());
    EXPECT_TRUE(first.TaskDetails.empty());

    // GetData hands out a reference, so a change made through it is visible to later callers at
    // once, saved or not.
    first.TasksClaimed.push_back(2);
    DailyTaskData& second = DailyTaskData::GetData();
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(second.TasksClaimed, std::vector<int>{2}) << "seen before any save";

    // Overwriting the stored text behind the cache shows which of the two a later read uses.
    engine::Store().SetString("DailyTaskData", "{}");
    EXPECT_EQ(DailyTaskData::GetData().TasksClaimed, std::vector<int>{2})
        << "later reads never go back to the store";
}

TEST_F(DailyTaskRecord, SavesItsFieldsInTheirWrittenOrderAndReloadsThem) {
    DailyTaskData& data = DailyTaskData::GetData();
    data.LastDay = 638000000000000000;
    data.TasksClaimed = {3, 1};
    // The ids are deliberately not in rising order, to show that both lists are kept as they were
    // filled and not sorted.
    data.TaskDetails = {{4, {{TaskType::Login, 1}}},
                        {0, {{TaskType::Win, 2}, {TaskType::Booster1, 1}}}};
    DailyTaskData::SaveData();
    // The whole text is compared because players' stored records have this form: renaming a field
    // or renumbering a task type would make old records read differently. Task types are written
    // as numbers, here Login as 2, Win as 1 and Booster1 as 5.
    EXPECT_EQ(engine::Store().GetString("DailyTaskData"),
              "{\"LastDay\":638000000000000000,\"TasksClaimed\":[3,1],\"TaskDetails\":["
              "{\"TaskId\":4,\"TaskProgressDetails\":[{\"TaskType\":2,\"Progress\":1}]},"
              "{\"TaskId\":0,\"TaskProgressDetails\":[{\"TaskType\":1,\"Progress\":2},"
              "{\"TaskType\":5,\"Progress\":1}]}]}");

    // Copied before the reset, since data refers to the cached record that the reset gives up.
    const std::vector<DailyTaskProgress> details = data.TaskDetails;
    DailyTaskData::ResetCache();  // next run
    const DailyTaskData& loaded = DailyTaskData::GetData();
    EXPECT_EQ(loaded.LastDay, 638000000000000000);
    EXPECT_EQ(loaded.TasksClaimed, (std::vector<int>{3, 1}));
    EXPECT_EQ(loaded.TaskDetails, details);
}

TEST_F(DailyTaskRecord, AChangeNotSavedIsLostAtTheNextRun) {
    DailyTaskData::GetData().TasksClaimed.push_back(5);
    DailyTaskData::ResetCache();
    EXPECT_TRUE(DailyTaskData::GetData().TasksClaimed.empty());
}

// An older or partial record is still accepted. The field it has is read, and the others keep what
// a new record would have, which for LastDay is the current moment.
TEST_F(DailyTaskRecord, MissingFieldsKeepTheirDefaults) {
    engine::Store().SetString("DailyTaskData", "{\"TasksClaimed\":[7]}");
    const DailyTaskData& data = DailyTaskData::GetData();
    EXPECT_EQ(data.TasksClaimed, std::vector<int>{7});
    EXPECT_TRUE(data.TaskDetails.empty());
    EXPECT_EQ(data.LastDay, Now());
}

TEST_F(DailyTaskRecord, ADamagedRecordIsKeptAsideAndADefaultOneSaved) {
    // The texts fail at different depths: cut-off JSON, valid JSON that is not an object, a field
    // of the wrong type, a wrong type inside a list, and a number too large for a 32-bit int
    // (3000000000 against a limit of 2147483647).
    const char* damaged[] = {
        "{\"LastDay\":",
        "null",
        "[1]",
        "{\"TasksClaimed\":\"all\"}",
        "{\"TaskDetails\":[{\"TaskId\":\"x\"}]}",
        "{\"TaskDetails\":[{\"TaskId\":0,\"TaskProgressDetails\":[{\"Progress\":3000000000}]}]}"};
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        // Starts each text on an empty store, so a copy set aside for the previous text cannot
        // satisfy the check for this one.
        engine::SetStore(nullptr);
        DailyTaskData::ResetCache();
        engine::Store().SetString("DailyTaskData", text);
        engine::LogCapture log;
        const DailyTaskData& data = DailyTaskData::GetData();
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(data.TasksClaimed.empty());
        EXPECT_EQ(data.LastDay, Now());
        EXPECT_EQ(engine::Store().GetString("DailyTaskData_damaged"), text);
        // A second simulated run reads the store again. If the damaged text were still under the
        // main key, it would be reported a second time.
        DailyTaskData::ResetCache();
        DailyTaskData::GetData();
        EXPECT_EQ(log.Lines().size(), 1u) << "the default record was saved in its place";
    }
}

// The smallest type DataPref can store. Its two JSON functions stand in the same namespace,
// because the JSON library finds them through the argument's type.
struct Note {
    int Count = 0;
};
void to_json(StoredJson::Json& j, const Note& v) {
    j = StoredJson::Json{{"Count", v.Count}};
}
void from_json(const StoredJson::Json& j, Note& v) {
    StoredJson::ReadField(j, "Count", v.Count);
}

TEST_F(DailyTaskRecord, TheKeyIsTheTypeNameWithItsAddition) {
    using Notes = DataPref<Note>;
    // The cache for this type is static, so it is cleared before use and again at the end, to
    // leave nothing behind for a repeated run.
    Notes::ResetCache();
    Notes::GetData("_1").Count = 3;
    Notes::SaveData("_1");
    // The type name Note and the addition _1 join into the key Note_1, so one type can have
    // several stored records.
    EXPECT_EQ(engine::Store().GetString("Note_1"), "{\"Count\":3}");
    Notes::ResetCache();
}

TEST_F(DailyTaskRecord, GetStringFallsBackOnMissingAndEmptyText) {
    using Pref = DataPref<DailyTaskData>;
    EXPECT_EQ(Pref::GetString("name", "Chef"), "Chef");
    // A stored empty text is treated like a missing one, so the fallback is returned even though a
    // value was set.
    Pref::SetString("name", "");
    EXPECT_EQ(Pref::GetString("name", "Chef"), "Chef");
    Pref::SetString("name", "Ada");
    EXPECT_EQ(Pref::GetString("name", "Chef"), "Ada");
}

struct DayCase {
    const char* name;
    engine::CivilTime moment;
    bool pastDay;
};

TEST_F(DailyTaskRecord, IsPastDayComparesWithLocalMidnight) {
    // Local time runs two hours ahead of UTC: 00:30 local on the 15th is 22:30 UTC on the 14th,
    // and the local day began at 22:00 UTC. The record keeps UTC moments.
    _clock = nullptr;
    // Replaces the fixture's clock with one that has a local offset of two hours. The pointer to
    // the earlier clock is cleared first, because SetClock takes that clock out of use.
    auto clock = std::make_unique<engine::FakeWallClock>(
        engine::TicksFromCivil({2026, 3, 14, 22, 30, 0}), 2 * engine::kTicksPerHour);
    engine::SetClock(std::move(clock));
    // The first and third rows are one second apart and mark the exact boundary at 22:00 UTC.
    // Moments ahead of now, even on tomorrow's local date, are not past: only the start of today
    // counts.
    const DayCase cases[] = {
        {"yesterday's last second", {2026, 3, 14, 21, 59, 59}, true},
        {"a year ago", {2025, 3, 15, 12, 0, 0}, true},
        {"today's midnight", {2026, 3, 14, 22, 0, 0}, false},
        {"now", {2026, 3, 14, 22, 30, 0}, false},
        {"later today", {2026, 3, 15, 21, 0, 0}, false},
        {"tomorrow", {2026, 3, 15, 23, 0, 0}, false},
    };
    for (const DayCase& c : cases)
        EXPECT_EQ(DailyTaskData::IsPastDay(engine::TicksFromCivil(c.moment)), c.pastDay) << c.name;
    // A new record takes the UTC moment, not the local one, which would have been 00:30 on the
    // 15th.
    EXPECT_EQ(DailyTaskData::GetData().LastDay, engine::TicksFromCivil({2026, 3, 14, 22, 30, 0}));
}

}  // namespace
