/*
 * Keeps records in SQLite tables: events holds what waits, set_aside what was moved out of the
 * way, and dropped one running count. Push inserts, trims and counts inside one transaction;
 * Oldest reads a page, and RemoveThrough or SetAsideThrough then clears everything up to the last
 * id read. Failures are reported by a false, zero or short result, with the reason left in
 * _problem. When the file cannot be opened or set up, _db stays null and is tested before SQLite
 * is touched.
 */
#include "services/http/DiskEventQueue.h"

#include <fmt/format.h>

namespace HalvaneSDK {
namespace {

// The caller's connection and the worker's can want the write lock at the same moment; SQLite
// keeps trying for about this long before the statement fails as busy.
constexpr int BUSY_WAIT_MS = 2000;
// One row holds the count; the caller's pushes and the worker's batches both move it.
constexpr const char* ADD_DROPPED =
    "INSERT INTO dropped (id, n) VALUES (0, ?) ON CONFLICT(id) DO UPDATE SET n = n + excluded.n";

// Finalizes on every return path. sqlite3_finalize accepts null, so a failed prepare needs no case
// of its own.
struct Statement {
    sqlite3_stmt* raw = nullptr;
    ~Statement() { sqlite3_finalize(raw); }
};

}  // namespace

DiskEventQueue::DiskEventQueue(const std::filesystem::path& file) {
    std::error_code ignored;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ignored);
    sqlite3* raw = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(file.c_str(), &raw, flags, nullptr);
    // SQLite usually hands back a handle even when opening fails, so it is owned before the code
    // is checked: Failed reads the message from it and the reset closes it.
    _db.reset(raw);
    if (code != SQLITE_OK) {
        Failed("open");
        _db.reset();
        return;
    }
    sqlite3_busy_timeout(raw, BUSY_WAIT_MS);
    // WAL lets one connection read while another writes, and FULL syncs the log at each commit.
    // AUTOINCREMENT keeps an id from being used again after its row is deleted, which reading by
    // afterId depends on.
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
        !Exec("CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, "
              "record TEXT NOT NULL)") ||
        !Exec("CREATE TABLE IF NOT EXISTS set_aside (id INTEGER PRIMARY KEY, record TEXT NOT "
              "NULL)") ||
        !Exec("CREATE TABLE IF NOT EXISTS dropped (id INTEGER PRIMARY KEY CHECK (id = 0), "
              "n INTEGER NOT NULL)"))
        _db.reset();
}

bool DiskEventQueue::Exec(const char* sql) {
    if (sqlite3_exec(_db.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) return Failed(sql);
    _problem.clear();
    return true;
}

bool DiskEventQueue::Failed(const char* what) {
    _problem = fmt::format("{}: {}", what, _db ? sqlite3_errmsg(_db.get()) : "no database");
    return false;
}

bool DiskEventQueue::Run(const char* sql, int64_t value, const char* what) {
    if (!_db) return Failed(what);
    Statement s;
    if (sqlite3_prepare_v2(_db.get(), sql, -1, &s.raw, nullptr) != SQLITE_OK) return Failed(what);
    sqlite3_bind_int64(s.raw, 1, value);
    // Success is SQLITE_DONE, so this suits only statements that return no rows.
    if (sqlite3_step(s.raw) != SQLITE_DONE) return Failed(what);
    _problem.clear();
    return true;
}

bool DiskEventQueue::Push(const std::string& record, int64_t most) {
    if (!_db) return Failed("push");
    // IMMEDIATE takes the write lock at the start, so waiting for the other connection happens
    // here and not halfway through the transaction.
    if (!Exec("BEGIN IMMEDIATE")) return Failed("push");
    Statement s;
    bool pushed = sqlite3_prepare_v2(_db.get(), "INSERT INTO events (record) VALUES (?)", -1,
                                     &s.raw, nullptr) == SQLITE_OK;
    if (pushed) {
        sqlite3_bind_text(s.raw, 1, record.data(), static_cast<int>(record.size()), SQLITE_STATIC);
        pushed = sqlite3_step(s.raw) == SQLITE_DONE;
    }
    // The oldest beyond the cap, counted in the same commit so a kill cannot lose the count.
    pushed = pushed && Run("DELETE FROM events WHERE id <= (SELECT id FROM events ORDER BY id DESC "
                           "LIMIT 1 OFFSET ?)",
                           most, "push");
    // With most = 3 and ids 1 to 4, OFFSET 3 from the newest picks id 1, so one row goes and this
    // is 1. With three rows or fewer the subquery is null, nothing matches and this is 0. It must
    // be read before the next statement replaces the number.
    const int64_t dropped = pushed ? sqlite3_changes64(_db.get()) : 0;
    if (pushed && dropped > 0) pushed = Run(ADD_DROPPED, dropped, "push");
    if (!pushed) {
        // A successful ROLLBACK clears _problem, so the reason is saved and put back. A failed
        // insert records none, hence the general text.
        const std::string problem = _problem.empty() ? "push: failed" : _problem;
        Exec("ROLLBACK");
        _problem = problem;
        return false;
    }
    return Exec("COMMIT");
}

std::vector<DiskEventQueue::Entry> DiskEventQueue::Oldest(int limit, int64_t afterId) {
    std::vector<Entry> entries;
    if (!_db) return entries;
    Statement s;
    if (sqlite3_prepare_v2(_db.get(),
                           "SELECT id, record FROM events WHERE id > ? ORDER BY id LIMIT ?", -1,
                           &s.raw, nullptr) != SQLITE_OK) {
        Failed("read");
        return entries;
    }
    sqlite3_bind_int64(s.raw, 1, afterId);
    sqlite3_bind_int(s.raw, 2, limit);
    int code;
    while ((code = sqlite3_step(s.raw)) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.raw, 1));
        entries.push_back({sqlite3_column_int64(s.raw, 0), text ? text : ""});
    }
    // An error partway still returns the entries read before it.
    if (code != SQLITE_DONE) Failed("read");
    return entries;
}

bool DiskEventQueue::RemoveThrough(int64_t id) {
    return Run("DELETE FROM events WHERE id <= ?", id, "remove");
}

bool DiskEventQueue::SetAsideThrough(int64_t id) {
    // Copy and delete share one transaction, so a kill between them cannot lose a row or leave it
    // in both tables.
    if (!_db || !Exec("BEGIN IMMEDIATE")) return Failed("set aside");
    const bool moved =
        Run("INSERT OR REPLACE INTO set_aside SELECT id, record FROM events WHERE id <= ?", id,
            "set aside") &&
        Run("DELETE FROM events WHERE id <= ?", id, "set aside");
    if (!moved) {
        const std::string problem = _problem;
        Exec("ROLLBACK");
        _problem = problem;
        return false;
    }
    return Exec("COMMIT");
}

int64_t DiskEventQueue::Dropped() {
    if (!_db) return 0;
    Statement s;
    if (sqlite3_prepare_v2(_db.get(), "SELECT COALESCE(SUM(n), 0) FROM dropped", -1, &s.raw,
                           nullptr) != SQLITE_OK ||
        sqlite3_step(s.raw) != SQLITE_ROW) {
        Failed("read");
        return 0;
    }
    return sqlite3_column_int64(s.raw, 0);
}

bool DiskEventQueue::Told(int64_t dropped) {
    // Subtracts what was told instead of writing zero: with 7 stored and 5 told, the 2 dropped
    // during the post stay counted.
    return Run(ADD_DROPPED, -dropped, "count");
}

}  // namespace HalvaneSDK
