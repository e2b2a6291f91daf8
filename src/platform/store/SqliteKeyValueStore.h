#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// The player's store in one SQLite file, held exclusively by this process. Every write is
// committed (write-ahead log, full sync) before the setter returns, or, inside a
// StoreTransaction, when the outermost one ends; so a value the game has written survives the
// process being killed. A file that is no database or fails its integrity
// check is never lost: it is renamed to "<file>.damaged-N" (with its log files) and a fresh
// store starts in its place. A file that cannot be reached or is held by another process is
// left alone, and the store keeps this run's data in memory.
class SqliteKeyValueStore final : public KeyValueStore {
  public:
    static constexpr const char* FILE_NAME = "player.sqlite";

    explicit SqliteKeyValueStore(std::filesystem::path file);
    ~SqliteKeyValueStore() override;
    SqliteKeyValueStore(const SqliteKeyValueStore&) = delete;
    SqliteKeyValueStore& operator=(const SqliteKeyValueStore&) = delete;

    const std::filesystem::path& File() const { return _file; }
    // False when not even a fresh file could be made; the store then lives in memory this run.
    bool IsPersistent() const { return _persistent; }

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) override;
    void SetInt(std::string_view key, int32_t value) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;

  private:
    void BeginTransaction() override;
    void CommitTransaction() override;
    bool Exec(const char* sql);
    // Moves the value under `key` to a free "_damaged" key, as it is, in one commit.
    void KeepDamaged(std::string_view key, std::string_view reason);

    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    // What went wrong (empty message: nothing) and whether the file itself is at fault.
    struct OpenFailure {
        std::string message;
        bool damaged = false;
    };
    // On failure nothing stays open.
    OpenFailure Open(const std::string& target);
    OpenFailure Configure();
    // The name the damaged file was given, or empty when it could not be moved.
    std::filesystem::path MoveAside();
    // Runs `_get` for `key`; the row stays readable until the next use of `_get`.
    bool Find(std::string_view key);
    // Binds the value as parameter 2 of `_set` and commits the write.
    template <class BindValue>
    void Write(std::string_view key, BindValue bindValue);

    std::filesystem::path _file;
    bool _persistent = true;
    std::unique_ptr<sqlite3, CloseDb> _db;
    Statement _get;
    Statement _set;
    int _transactionDepth = 0;
    bool _transactionOpen = false;
    // Set by a failed write, cleared by the next one that succeeds.
    bool _writesFailing = false;
};

}  // namespace engine
