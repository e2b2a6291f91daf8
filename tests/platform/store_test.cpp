/*
 * Checks the key-value stores through their public calls, and the SQLite one also through the
 * files it leaves on disk. One group of tests runs against both the memory and the SQLite store,
 * so the two keep the same rules for defaults, kinds and damaged values. The rest prepare a file
 * that is missing, broken, locked or foreign, open a store on it, and look at the log, at
 * IsPersistent and at the copies set aside. A store is closed before its file is opened again,
 * except where the lock itself is tested, because an open store keeps others out.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/log/Log.h"
#include "platform/store/MemoryKeyValueStore.h"
#include "platform/store/SqliteKeyValueStore.h"
#include "store_temp_dir.h"

namespace {

using engine::KeyValueStore;
using engine::SqliteKeyValueStore;

// One store under test: the name becomes part of the test's name, and the factory builds a new
// store, in the given folder if it needs one.
struct StoreKind {
    const char* name;
    std::function<std::unique_ptr<KeyValueStore>(const StoreTempDir&)> make;
};

// Gives each test an empty store of the kind named by the parameter. The folder is declared first,
// so it exists when the factory runs and is removed only after the store has closed.
class AnyStore : public testing::TestWithParam<StoreKind> {
  protected:
    StoreTempDir _dir;
    std::unique_ptr<KeyValueStore> _store = GetParam().make(_dir);
};

TEST_P(AnyStore, MissingKeysYieldTheReadersDefault) {
    EXPECT_FALSE(_store->HasKey("coin"));
    EXPECT_EQ(_store->GetInt("coin"), 0);
    EXPECT_EQ(_store->GetInt("coin", 7), 7);
    // The default is only handed back, never stored, as the last check confirms.
    EXPECT_EQ(_store->GetString("name", "guest"), "guest");
    EXPECT_FALSE(_store->HasKey("coin")) << "reading must not create the key";
}

TEST_P(AnyStore, KeepsIntegersAndTextsExactly) {
    const int32_t ints[] = {0, 1, -1, INT32_MAX, INT32_MIN};
    for (int32_t v : ints) {
        _store->SetInt("n", v);
        // The default 42 is none of the written numbers, so a lost write cannot pass for a kept
        // one.
        EXPECT_EQ(_store->GetInt("n", 42), v);
    }
    // The text with a zero byte needs its length given, or the constructor would stop after "a".
    // The empty text must come back as empty and not as the default, since a stored empty value
    // differs from a missing key.
    const std::string texts[] = {"", "{\"HeartTime\":[1,2]}", "caf\xc3\xa9", std::string("a\0b", 3),
                                 std::string(5000, 'x')};
    for (const std::string& t : texts) {
        _store->SetString("t", t);
        EXPECT_EQ(_store->GetString("t", "default"), t);
    }
    EXPECT_TRUE(_store->HasKey("t"));
}

TEST_P(AnyStore, AWriteReplacesEitherKind) {
    _store->SetString("k", "12");
    _store->SetInt("k", 12);
    EXPECT_EQ(_store->GetInt("k"), 12);
    _store->SetString("k", "twelve");
    EXPECT_EQ(_store->GetString("k"), "twelve");
}

// No key of the game holds both kinds, so one read as the other kind is damage: kept, not lost.
TEST_P(AnyStore, AKeyReadAsTheOtherKindIsKeptAsideAsDamaged) {
    engine::LogCapture log;
    _store->SetString("k", "12");
    // Reading the text as an integer gives the reader's default and moves the value to
    // "k_damaged", leaving "k" free.
    EXPECT_EQ(_store->GetInt("k", -5), -5);
    EXPECT_FALSE(_store->HasKey("k"));
    EXPECT_EQ(_store->GetString("k_damaged"), "12");
    _store->SetInt("k", 7);
    EXPECT_EQ(_store->GetString("k", "none"), "none");
    // "k_damaged" is taken by the first value, so the second gets the suffix "_2" and neither
    // overwrites the other.
    EXPECT_EQ(_store->GetInt("k_damaged_2"), 7);
    // One line for each value moved; reading the moved values as their own kind adds none.
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_P(AnyStore, KeysAreExactText) {
    _store->SetInt("gd_start_level1", 1);
    EXPECT_FALSE(_store->HasKey("gd_start_level"));
    EXPECT_FALSE(_store->HasKey("gd_start_level10"));
    EXPECT_FALSE(_store->HasKey("GD_START_LEVEL1"));
    // An empty key is a key like others.
    _store->SetInt("", 3);
    EXPECT_EQ(_store->GetInt(""), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Stores, AnyStore,
    testing::Values(StoreKind{"Memory",
                              [](const StoreTempDir&) {
                                  // Needs no file, so the folder is ignored.
                                  return std::make_unique<engine::MemoryKeyValueStore>();
                              }},
                    StoreKind{"Sqlite",
                              [](const StoreTempDir& dir) {
                                  return std::make_unique<SqliteKeyValueStore>(dir.File());
                              }}),
    [](const auto& test) { return std::string(test.param.name); });

// Reads in binary mode so that bytes compare exactly; a file that cannot be opened yields an empty
// string.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(SqliteStore, ValuesSurviveReopening) {
    StoreTempDir dir;
    {
        // The inner scope closes the store, so the values below must come from the file.
        SqliteKeyValueStore store(dir.File());
        store.SetInt("coin", 120);
        store.SetString("heart_time_key", "{\"HeartTime\":[]}");
    }
    SqliteKeyValueStore store(dir.File());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_EQ(store.GetInt("coin"), 120);
    EXPECT_EQ(store.GetString("heart_time_key"), "{\"HeartTime\":[]}");
}

TEST(SqliteStore, CreatesItsFolder) {
    StoreTempDir dir;
    // Neither "a" nor "b" exists yet, so the store has to create the whole path.
    const auto file = dir.Path() / "a" / "b" / "player.sqlite";
    {
        SqliteKeyValueStore store(file);
        store.SetInt("x", 1);
    }
    EXPECT_EQ(SqliteKeyValueStore(file).GetInt("x"), 1);
}

TEST(SqliteStore, AFileThatIsNoDatabaseIsKeptAsideAndAFreshStoreStarts) {
    StoreTempDir dir;
    const std::string garbage = "this is not a database, just some player's bad luck\n";
    // The unnamed stream closes at the end of the statement, so the text is on file before the
    // store opens it.
    std::ofstream(dir.File(), std::ios::binary) << garbage;

    engine::LogCapture log;
    SqliteKeyValueStore store(dir.File());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("coin"));
    store.SetInt("coin", 5);
    EXPECT_EQ(store.GetInt("coin"), 5);
    // The old bytes must survive unchanged under the new name, even though the fresh store took
    // over the original path.
    EXPECT_EQ(ReadAll(dir.File().string() + ".damaged-1"), garbage);
}

// Overwrites the middle of the file's last page, leaving the header intact so that the file
// still opens and only the integrity check can tell.
void DamageLastPage(const std::filesystem::path& file) {
    const auto size = std::filesystem::file_size(file);
    // Opening for reading and writing keeps the existing content; writing alone would truncate the
    // file.
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // The junk covers the bytes from 2048 to 1024 before the end, so the file must hold at least
    // 2048 bytes.
    f.seekp(static_cast<std::streamoff>(size - 2048));
    const std::string junk(1024, '\x5a');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

TEST(SqliteStore, AFileFailingItsIntegrityCheckIsKeptAside) {
    StoreTempDir dir;
    {
        SqliteKeyValueStore store(dir.File());
        // About 80000 bytes of values spread over many pages, which keeps the last page well away
        // from the header.
        for (int i = 0; i < 400; ++i)
            store.SetString("key" + std::to_string(i), std::string(200, 'v'));
    }
    DamageLastPage(dir.File());
    // Taken after the damage, since it is the damaged file that must be kept byte for byte.
    const std::string damaged = ReadAll(dir.File());

    engine::LogCapture log;
    SqliteKeyValueStore store(dir.File());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_FALSE(store.HasKey("key0"));
    EXPECT_EQ(ReadAll(dir.File().string() + ".damaged-1"), damaged);
}

TEST(SqliteStore, SeveralDamagedFilesAreAllKept) {
    StoreTempDir dir;
    for (const char* text : {"first", "second"}) {
        // The second round overwrites the fresh store that the first one left at this path, so the
        // copy made then needs the next free number.
        std::ofstream(dir.File(), std::ios::binary | std::ios::trunc) << text;
        SqliteKeyValueStore store(dir.File());
    }
    EXPECT_EQ(ReadAll(dir.File().string() + ".damaged-1"), "first");
    EXPECT_EQ(ReadAll(dir.File().string() + ".damaged-2"), "second");
}

TEST(SqliteStore, WithNoUsableFileItKeepsWorkingInMemory) {
    StoreTempDir dir;
    std::filesystem::create_directories(dir.File());  // a folder where the file should be

    engine::LogCapture log;
    SqliteKeyValueStore store(dir.File());
    EXPECT_FALSE(store.IsPersistent());
    EXPECT_FALSE(log.Lines().empty());
    store.SetInt("coin", 9);
    EXPECT_EQ(store.GetInt("coin"), 9);
}

TEST(SqliteStore, AFileHeldByAnotherStoreIsLeftAlone) {
    StoreTempDir dir;
    SqliteKeyValueStore owner(dir.File());
    owner.SetInt("coin", 70);

    engine::LogCapture log;
    SqliteKeyValueStore second(dir.File());
    // A locked file is in use, not damaged: the second store works without it and must not move it
    // away from its owner.
    EXPECT_FALSE(second.IsPersistent());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(dir.File().string() + ".damaged-1"));
    owner.SetInt("coin", 71);
    EXPECT_EQ(owner.GetInt("coin"), 71);
}

TEST(SqliteStore, ADatabaseOfSomethingElseIsKeptAside) {
    StoreTempDir dir;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File().c_str(), &db), SQLITE_OK);
    // A sound database whose table has the expected name but other columns, so only a check of the
    // table's layout can tell it apart.
    sqlite3_exec(db, "CREATE TABLE kv (name TEXT, score INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);

    SqliteKeyValueStore store(dir.File());
    EXPECT_TRUE(store.IsPersistent());
    EXPECT_TRUE(std::filesystem::exists(dir.File().string() + ".damaged-1"));
    store.SetInt("coin", 1);
    EXPECT_EQ(store.GetInt("coin"), 1);
}

TEST(SqliteStore, KeepsItsFileInWriteAheadLogMode) {
    StoreTempDir dir;
    { SqliteKeyValueStore store(dir.File()); }
    // Write-ahead mode is recorded in the file itself, so a plain connection sees what the store
    // had set.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.File().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(db, "PRAGMA journal_mode", -1, &statement, nullptr);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)), "wal");
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

// What the store never writes: a real, a blob, an integer past 32 bits, a text where an integer
// belongs. Each is kept as it is under a "_damaged" key, with one line, and the reader gets its
// default instead of a truncated number or a silent level 1.
TEST(SqliteStore, AValueOfTheWrongTypeIsKeptAsItIsWithOneLine) {
    struct Case {
        const char* sql;
        const char* type;
    };
    // 4294967297 is 2^32 + 1, which cut to 32 bits would read as 1. The quoted '7' looks like a
    // number but is stored as text.
    for (const Case& c : {Case{"3.5", "real"}, Case{"x'00ff'", "blob"},
                          Case{"4294967297", "integer"}, Case{"'7'", "text"}}) {
        SCOPED_TRACE(c.sql);
        StoreTempDir dir;
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(dir.File().c_str(), &db), SQLITE_OK);
        // The value column has no declared type, so SQLite keeps each value in the type it was
        // written with; an integer column would turn '7' into a number.
        const std::string fill =
            "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
            "INSERT INTO kv VALUES ('CurrentLevel', " +
            std::string(c.sql) + ")";
        ASSERT_EQ(sqlite3_exec(db, fill.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
        {
            engine::LogCapture log;
            SqliteKeyValueStore store(dir.File());
            EXPECT_EQ(store.GetInt("CurrentLevel", 0), 0);
            EXPECT_EQ(log.Lines().size(), 1u);
            EXPECT_TRUE(log.Contains("CurrentLevel_damaged"));
            EXPECT_FALSE(store.HasKey("CurrentLevel"));
            // The first read moved the value away, so this one finds no key and logs nothing more.
            EXPECT_EQ(store.GetInt("CurrentLevel", 0), 0);
            EXPECT_EQ(log.Lines().size(), 1u);
        }
        ASSERT_EQ(sqlite3_open(dir.File().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* kept = nullptr;
        // Asks SQLite for the stored type directly, because the store's own getters know only
        // integers and texts.
        sqlite3_prepare_v2(db, "SELECT typeof(value) FROM kv WHERE key = 'CurrentLevel_damaged'",
                           -1, &kept, nullptr);
        ASSERT_EQ(sqlite3_step(kept), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(kept, 0)), c.type);
        sqlite3_finalize(kept);
        sqlite3_close(db);
    }
}

// Writes inside a transaction, nested or not, reach the file only when the outermost ends.
TEST(SqliteStore, AKillInsideATransactionLeavesNoneOfItsWrites) {
    StoreTempDir dir;
    {
        SqliteKeyValueStore store(dir.File());
        // Declared after the store, so it ends first and its write is committed while the store is
        // still open.
        engine::StoreTransaction done(store);
        store.SetInt("kept", 1);
    }
    // No store is open at this point, as an SQLite connection must not be carried across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        SqliteKeyValueStore store(dir.File());
        engine::StoreTransaction outer(store);
        {
            // Ends normally at the brace, yet "a" must not reach the file while the outer
            // transaction is open.
            engine::StoreTransaction inner(store);
            store.SetInt("a", 1);
        }
        store.SetString("b", "2");
        // Leaves without running destructors, so the outer transaction never ends, as in a kill.
        _exit(0);
    }
    int status = 0;
    // Waits until the child is gone and its lock on the file with it.
    waitpid(child, &status, 0);
    SqliteKeyValueStore store(dir.File());
    EXPECT_EQ(store.GetInt("kept"), 1);
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.HasKey("b"));
}

TEST(StoreAccessor, DefaultsToMemoryAndCanBeReplaced) {
    // Null installs an empty memory store, so nothing set by earlier tests shows through.
    engine::SetStore(nullptr);
    engine::Store().SetInt("coin", 3);
    EXPECT_EQ(engine::Store().GetInt("coin"), 3);

    auto replacement = std::make_unique<engine::MemoryKeyValueStore>();
    // Kept for comparing addresses, since SetStore takes over the ownership.
    KeyValueStore* raw = replacement.get();
    engine::SetStore(std::move(replacement));
    EXPECT_EQ(&engine::Store(), raw);
    EXPECT_FALSE(engine::Store().HasKey("coin"));

    engine::SetStore(nullptr);
    // The coin written at the start is gone too, so null brings a new store and not the first one
    // back.
    EXPECT_FALSE(engine::Store().HasKey("coin"));
}

}  // namespace
