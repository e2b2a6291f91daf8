#include "services/http/DiskEventQueue.h"

#include <fmt/format.h>

namespace HalvaneSDK {
namespace {

constexpr int BUSY_WAIT_MS = 2000;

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
    _db.reset(raw);
    if (code != SQLITE_OK) {
        Failed("open");
        _db.reset();
        return;
    }
    sqlite3_busy_timeout(raw, BUSY_WAIT_MS);
    if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=FULL") ||
        !Exec("CREATE TABLE IF NOT EXISTS events (id INTEGER PRIMARY KEY AUTOINCREMENT, "
              "record TEXT NOT NULL)"))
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

bool DiskEventQueue::Push(const std::string& record) {
    if (!_db) return Failed("push");
    Statement s;
    if (sqlite3_prepare_v2(_db.get(), "INSERT INTO events (record) VALUES (?)", -1, &s.raw,
                           nullptr) != SQLITE_OK)
        return Failed("push");
    sqlite3_bind_text(s.raw, 1, record.data(), static_cast<int>(record.size()), SQLITE_STATIC);
    if (sqlite3_step(s.raw) != SQLITE_DONE) return Failed("push");
    _problem.clear();
    return true;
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
    if (code != SQLITE_DONE) Failed("read");
    return entries;
}

bool DiskEventQueue::RemoveThrough(int64_t id) {
    if (!_db) return Failed("remove");
    Statement s;
    if (sqlite3_prepare_v2(_db.get(), "DELETE FROM events WHERE id <= ?", -1, &s.raw, nullptr) !=
        SQLITE_OK)
        return Failed("remove");
    sqlite3_bind_int64(s.raw, 1, id);
    if (sqlite3_step(s.raw) != SQLITE_DONE) return Failed("remove");
    _problem.clear();
    return true;
}

}  // namespace HalvaneSDK
