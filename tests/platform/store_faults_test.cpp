#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "faulty_vfs.h"
#include "platform/log/Log.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "store_temp_dir.h"

namespace {

using engine::KeyValueStore;
using engine::SqliteKeyValueStore;

// One setter of a play session, with the key's value before and after it.
struct Change {
    std::string key;
    std::string before;
    std::string after;
    bool isInt;
};

// Texts longer than a page, so one setter spans several writes of the log.
const std::vector<Change> kChanges = {
    {"coin", "100", "250", true},
    {"record", std::string(3000, 'a'), std::string(6000, 'b'), false},
    {"name", "", "Ada", false},
    {"level", "7", "8", true},
};

std::string Read(KeyValueStore& store, const Change& change) {
    if (change.isInt)
        return store.HasKey(change.key) ? std::to_string(store.GetInt(change.key)) : "";
    return store.GetString(change.key);
}

void Apply(KeyValueStore& store, const Change& change, const std::string& value) {
    if (value.empty()) return;
    if (change.isInt)
        store.SetInt(change.key, std::stoi(value));
    else
        store.SetString(change.key, value);
}

// A profile holding every change's old value.
void WriteOldProfile(const StoreTempDir& dir) {
    SqliteKeyValueStore store(dir.File());
    for (const Change& change : kChanges) Apply(store, change, change.before);
}

struct Counts {
    int writes;
    int syncs;
};

// The writes and syncs the whole session costs on a healthy disk.
Counts SessionCost() {
    StoreTempDir dir;
    WriteOldProfile(dir);
    FaultyVfs vfs;
    SqliteKeyValueStore store(dir.File());
    const Counts start{vfs.Writes(), vfs.Syncs()};
    for (const Change& change : kChanges) Apply(store, change, change.after);
    return {vfs.Writes() - start.writes, vfs.Syncs() - start.syncs};
}

// Plays the session with `arm` setting up a fault, then checks what the game and the file hold:
// each key its old value or its new one, the same in the game and after a restart, one log
// line for the failure, and a store that keeps taking writes once the disk recovers.
void PlayThroughFault(const std::function<void(FaultyVfs&)>& arm, const std::string& what) {
    SCOPED_TRACE(what);
    StoreTempDir dir;
    WriteOldProfile(dir);
    std::vector<std::string> seen;
    {
        FaultyVfs vfs;
        SqliteKeyValueStore store(dir.File());
        engine::LogCapture log;
        arm(vfs);
        for (const Change& change : kChanges) {
            Apply(store, change, change.after);
            seen.push_back(Read(store, change));
            EXPECT_TRUE(seen.back() == change.before || seen.back() == change.after) << change.key;
        }
        ASSERT_GT(vfs.Failures(), 0) << "the fault was never met";
        EXPECT_EQ(log.Lines().size(), 1u);
        vfs.Heal();
        store.SetInt("after", 1);
        EXPECT_EQ(store.GetInt("after"), 1);
        EXPECT_EQ(log.Lines().size(), 1u) << log.Lines().back();
    }
    engine::LogCapture log;
    SqliteKeyValueStore reopened(dir.File());
    EXPECT_TRUE(log.Lines().empty()) << log.Lines().front();
    for (size_t i = 0; i < kChanges.size(); ++i)
        EXPECT_EQ(Read(reopened, kChanges[i]), seen[i]) << kChanges[i].key;
    EXPECT_EQ(reopened.GetInt("after"), 1);
}

TEST(StoreFaults, EverySetterHasSyncedItsWriteBeforeItReturns) {
    StoreTempDir dir;
    FaultyVfs vfs;
    SqliteKeyValueStore store(dir.File());
    for (const Change& change : kChanges) {
        const int syncs = vfs.Syncs();
        Apply(store, change, change.after);
        EXPECT_GT(vfs.Syncs(), syncs) << change.key << " was left to the kernel";
    }
}

TEST(StoreFaults, WritingTheValueAlreadyStoredCostsNoWriteAndNoSync) {
    StoreTempDir dir;
    WriteOldProfile(dir);
    FaultyVfs vfs;
    SqliteKeyValueStore store(dir.File());
    for (const Change& change : kChanges) {
        const Counts start{vfs.Writes(), vfs.Syncs()};
        Apply(store, change, change.before);
        EXPECT_EQ(vfs.Writes(), start.writes) << change.key;
        EXPECT_EQ(vfs.Syncs(), start.syncs) << change.key;
    }
    // The same digits as the other kind are a change: the kind is part of the value.
    const int syncs = vfs.Syncs();
    store.SetString("coin", "100");
    EXPECT_GT(vfs.Syncs(), syncs);
    EXPECT_EQ(store.GetString("coin"), "100");
}

TEST(StoreFaults, AFailedWriteAnywhereLeavesTheOldValueOrTheNew) {
    const Counts cost = SessionCost();
    ASSERT_GT(cost.writes, static_cast<int>(kChanges.size()));
    for (const auto fault : {FaultyVfs::Fault::IoError, FaultyVfs::Fault::DiskFull})
        for (int index = 0; index < cost.writes; ++index)
            PlayThroughFault([=](FaultyVfs& vfs) { vfs.FailWrite(index, fault); },
                             (fault == FaultyVfs::Fault::DiskFull ? "disk full at write "
                                                                  : "I/O error at write ") +
                                 std::to_string(index));
}

TEST(StoreFaults, AFailedSyncAnywhereLeavesTheOldValueOrTheNew) {
    const Counts cost = SessionCost();
    ASSERT_GE(cost.syncs, static_cast<int>(kChanges.size()));
    for (int index = 0; index < cost.syncs; ++index)
        PlayThroughFault([=](FaultyVfs& vfs) { vfs.FailSync(index); },
                         "failed sync " + std::to_string(index));
}

TEST(StoreFaults, ADiskThatStaysFullCostsOneLineAndTheOldProfile) {
    for (int index : {0, 1, 3})
        PlayThroughFault(
            [=](FaultyVfs& vfs) { vfs.FailWrite(index, FaultyVfs::Fault::DiskFull, true); },
            "full from write " + std::to_string(index));
}

}  // namespace
