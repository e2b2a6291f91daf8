#pragma once

#include <sqlite3.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace HalvaneSDK {

// Events waiting to be sent, in an SQLite file of their own. Every push is committed before it
// returns, so a kill loses nothing pushed; ids only grow, so a receiver can tell a repeat. One
// connection per thread: open one queue object on each thread that uses the file.
class DiskEventQueue {
  public:
    struct Entry {
        int64_t id;
        std::string record;
    };

    explicit DiskEventQueue(const std::filesystem::path& file);

    bool IsOpen() const { return static_cast<bool>(_db); }
    // Why the last operation failed; empty after a success.
    const std::string& Problem() const { return _problem; }

    // Adds a record; past `most` waiting records the oldest go, counted as dropped.
    bool Push(const std::string& record, int64_t most = INT64_MAX);
    // The oldest `limit` entries after `afterId`, oldest first.
    std::vector<Entry> Oldest(int limit, int64_t afterId = 0);
    // Removes every entry up to and including `id`.
    bool RemoveThrough(int64_t id);
    // Moves every entry up to and including `id` to a table that is kept and never sent.
    bool SetAsideThrough(int64_t id);
    // How many records Push dropped that no batch has told of yet; Told(n) takes n off.
    int64_t Dropped();
    bool Told(int64_t dropped);

  private:
    struct CloseDb {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };

    bool Exec(const char* sql);
    // Runs `sql` with `value` bound to its one parameter.
    bool Run(const char* sql, int64_t value, const char* what);
    bool Failed(const char* what);

    std::unique_ptr<sqlite3, CloseDb> _db;
    std::string _problem;
};

}  // namespace HalvaneSDK
