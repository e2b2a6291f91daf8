#include "platform/store/SqliteKeyValueStore.h"

#include <sqlite3.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/store/BrowserStorage.h"

namespace engine {
namespace {

// The first column of the first row of `sql`, or nothing when it fails or yields no row.
std::optional<std::string> QueryText(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) return std::nullopt;
    std::optional<std::string> result;
    if (sqlite3_step(raw) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
        result = text ? text : "";
    }
    sqlite3_finalize(raw);
    return result;
}

// Keeps a cached statement ready for its next use however the caller leaves.
class ResetOnExit {
  public:
    explicit ResetOnExit(sqlite3_stmt* statement) : _statement(statement) {}
    ~ResetOnExit() { sqlite3_reset(_statement); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

  private:
    sqlite3_stmt* _statement;
};

// An empty view may carry no pointer, which SQLite would bind as NULL rather than "".
void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    const char* data = text.data() ? text.data() : "";
    sqlite3_bind_text(statement, index, data, static_cast<int>(text.size()), SQLITE_STATIC);
}

}  // namespace

void SqliteKeyValueStore::CloseDb::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

void SqliteKeyValueStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteKeyValueStore::SqliteKeyValueStore(std::filesystem::path file) : _file(std::move(file)) {
    std::error_code ignored;
    if (_file.has_parent_path()) std::filesystem::create_directories(_file.parent_path(), ignored);
    OpenFailure failure = Open(_file.string());
    if (failure.message.empty()) return;
    // Only a file that is not a sound store is moved; one that is busy (another copy of the
    // game has it) or cannot be reached stays untouched.
    if (failure.damaged && std::filesystem::is_regular_file(_file, ignored)) {
        std::filesystem::path kept = MoveAside();
        if (!kept.empty()) {
            LogWarning("Player store {} was unreadable ({}); kept it as {} and started afresh",
                       _file.string(), failure.message, kept.string());
            failure = Open(_file.string());
            if (failure.message.empty()) return;
        }
    }
    LogError("Player store {} could not be opened ({}); this run keeps its data in memory",
             _file.string(), failure.message);
    _persistent = false;
    Open(":memory:");
}

SqliteKeyValueStore::~SqliteKeyValueStore() = default;

SqliteKeyValueStore::OpenFailure SqliteKeyValueStore::Open(const std::string& target) {
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(target.c_str(), &raw, flags, nullptr);
    _db.reset(raw);
    OpenFailure failure =
        code == SQLITE_OK ? Configure() : OpenFailure{sqlite3_errstr(code), false};
    if (!failure.message.empty()) {
        _get.reset();
        _set.reset();
        _db.reset();
    }
    return failure;
}

SqliteKeyValueStore::OpenFailure SqliteKeyValueStore::Configure() {
    sqlite3* db = _db.get();
    auto failed = [db](bool damaged) { return OpenFailure{sqlite3_errmsg(db), damaged}; };
    auto damagedFile = [db] {
        const int code = sqlite3_errcode(db) & 0xff;
        return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
    };
    sqlite3_busy_timeout(db, 100);
    // One process owns the file: the write-ahead log then keeps its index in process memory,
    // which spares every read the shared-memory locking (and keeps reads near a microsecond).
    if (sqlite3_exec(db, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed(false);
    // A garbage file is only noticed at its first read, which this is.
    const auto mode = QueryText(db, "PRAGMA journal_mode=WAL");
    if (!mode) return failed(damagedFile());
    if (*mode != "wal" && *mode != "memory") return {"no write-ahead log", false};
    if (sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed(damagedFile());
    const auto check = QueryText(db, "PRAGMA integrity_check");
    if (!check) return failed(damagedFile());
    if (*check != "ok") return {"integrity check: " + *check, true};
    const char* schema =
        "CREATE TABLE IF NOT EXISTS kv (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
    if (sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        return failed(damagedFile());
    // A file whose kv table does not have this shape belongs to something else.
    sqlite3_stmt* get = nullptr;
    sqlite3_stmt* set = nullptr;
    const unsigned persistent = SQLITE_PREPARE_PERSISTENT;
    if (sqlite3_prepare_v3(db, "SELECT value FROM kv WHERE key = ?1", -1, persistent, &get,
                           nullptr) != SQLITE_OK)
        return failed(true);
    _get.reset(get);
    // A value equal to the stored one, kind and all, changes no page: nothing is written or
    // synced. Starts write many such values back, each of which would cost a disk sync.
    const char* upsert =
        "INSERT INTO kv (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
        "excluded.value WHERE value IS NOT excluded.value";
    if (sqlite3_prepare_v3(db, upsert, -1, persistent, &set, nullptr) != SQLITE_OK)
        return failed(true);
    _set.reset(set);
    return {};
}

std::filesystem::path SqliteKeyValueStore::MoveAside() {
    std::error_code error;
    std::filesystem::path kept;
    for (int n = 1; kept.empty() || std::filesystem::exists(kept, error); ++n)
        kept = _file.string() + ".damaged-" + std::to_string(n);
    std::filesystem::rename(_file, kept, error);
    if (error) return {};
    for (const char* side : {"-wal", "-shm"}) {
        const std::filesystem::path from = _file.string() + side;
        if (std::filesystem::exists(from, error))
            std::filesystem::rename(from, kept.string() + side, error);
    }
    return kept;
}

bool SqliteKeyValueStore::Find(std::string_view key) {
    BindText(_get.get(), 1, key);
    const int code = sqlite3_step(_get.get());
    if (code != SQLITE_ROW && code != SQLITE_DONE)
        LogError("Player store could not read {}: {}", key, sqlite3_errmsg(_db.get()));
    return code == SQLITE_ROW;
}

namespace {

// What a stored value is, for the line that reports it in the wrong place.
const char* KindOf(sqlite3_stmt* row) {
    switch (sqlite3_column_type(row, 0)) {
        case SQLITE_INTEGER:
            return "an integer";
        case SQLITE_FLOAT:
            return "a real";
        case SQLITE_TEXT:
            return "a text";
        case SQLITE_BLOB:
            return "a blob";
        default:
            return "a null";
    }
}

}  // namespace

int32_t SqliteKeyValueStore::GetInt(std::string_view key, int32_t defaultValue) {
    std::string reason;
    {
        ResetOnExit reset(_get.get());
        if (!Find(key)) return defaultValue;
        sqlite3_stmt* row = _get.get();
        if (sqlite3_column_type(row, 0) == SQLITE_INTEGER) {
            const int64_t value = sqlite3_column_int64(row, 0);
            if (value >= std::numeric_limits<int32_t>::min() &&
                value <= std::numeric_limits<int32_t>::max())
                return static_cast<int32_t>(value);
            reason = std::to_string(value) + " does not fit 32 bits";
        } else {
            reason = std::string(KindOf(row)) + " where an integer belongs";
        }
    }
    KeepDamaged(key, reason);
    return defaultValue;
}

std::string SqliteKeyValueStore::GetString(std::string_view key, std::string_view defaultValue) {
    std::string reason;
    {
        ResetOnExit reset(_get.get());
        if (!Find(key)) return std::string(defaultValue);
        sqlite3_stmt* row = _get.get();
        if (sqlite3_column_type(row, 0) == SQLITE_TEXT) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            return std::string(text, static_cast<size_t>(sqlite3_column_bytes(row, 0)));
        }
        reason = std::string(KindOf(row)) + " where a text belongs";
    }
    KeepDamaged(key, reason);
    return std::string(defaultValue);
}

void SqliteKeyValueStore::KeepDamaged(std::string_view key, std::string_view reason) {
    const std::string backup = FreeDamagedKey(*this, key);
    StoreTransaction transaction(*this);
    sqlite3_stmt* raw = nullptr;
    const char* move =
        "INSERT OR REPLACE INTO kv (key, value) SELECT ?1, value FROM kv WHERE key = ?2";
    if (sqlite3_prepare_v2(_db.get(), move, -1, &raw, nullptr) != SQLITE_OK) return;
    Statement copy(raw);
    BindText(copy.get(), 1, backup);
    BindText(copy.get(), 2, key);
    if (sqlite3_step(copy.get()) != SQLITE_DONE) {
        LogError("Player store could not keep {} aside: {}", key, sqlite3_errmsg(_db.get()));
        return;
    }
    if (sqlite3_prepare_v2(_db.get(), "DELETE FROM kv WHERE key = ?1", -1, &raw, nullptr) !=
        SQLITE_OK)
        return;
    Statement erase(raw);
    BindText(erase.get(), 1, key);
    sqlite3_step(erase.get());
    LogKeptDamaged(key, reason, backup);
}

bool SqliteKeyValueStore::Exec(const char* sql) {
    if (sqlite3_exec(_db.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    LogError("Player store could not run {}: {}", sql, sqlite3_errmsg(_db.get()));
    return false;
}

void SqliteKeyValueStore::BeginTransaction() {
    if (_transactionDepth++ == 0) _transactionOpen = Exec("BEGIN IMMEDIATE");
}

// A commit that fails (a full disk, a size limit) is rolled back, so the next write starts clean.
void SqliteKeyValueStore::CommitTransaction() {
    if (--_transactionDepth > 0 || !std::exchange(_transactionOpen, false)) return;
    if (Exec("COMMIT"))
        PersistDataFolder();
    else
        Exec("ROLLBACK");
}

bool SqliteKeyValueStore::HasKey(std::string_view key) {
    ResetOnExit reset(_get.get());
    return Find(key);
}

template <class BindValue>
void SqliteKeyValueStore::Write(std::string_view key, BindValue bindValue) {
    sqlite3_stmt* set = _set.get();
    ResetOnExit reset(set);
    BindText(set, 1, key);
    bindValue(set);
    if (sqlite3_step(set) == SQLITE_DONE) {
        _writesFailing = false;
        if (_transactionDepth == 0) PersistDataFolder();
        return;
    }
    // SQLite leaves the file as it was before the failed write. A failing or full disk tends to
    // fail every write after it too: one line says so, until a write gets through again.
    if (!_writesFailing)
        LogError(
            "Player store could not write {}: {}; the game goes on with the values saved "
            "before",
            key, sqlite3_errmsg(_db.get()));
    _writesFailing = true;
}

void SqliteKeyValueStore::SetInt(std::string_view key, int32_t value) {
    Write(key, [value](sqlite3_stmt* set) { sqlite3_bind_int(set, 2, value); });
}

void SqliteKeyValueStore::SetString(std::string_view key, std::string_view value) {
    Write(key, [value](sqlite3_stmt* set) { BindText(set, 2, value); });
}

}  // namespace engine
