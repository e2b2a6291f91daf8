/*
 * Reads the key-value table of a killed game's SQLite file into memory and judges it against the
 * journal. ReadProfile stops at the first problem and stores it as text, which CompareWithJournal
 * returns before looking at values. Just two contents are accepted: the acknowledged writes alone,
 * or the same with all pending writes laid over them. Text values are compared by hash, the form
 * in which the journal carries them.
 */
#include "ProfileCheck.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <memory>

#include "platform/math/Hash.h"

namespace killtrial {
namespace {

struct CloseDb {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct Finalize {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalize>;

// A statement that does not compile leaves raw null, so callers test the result; the reason stays
// with the connection for sqlite3_errmsg.
Statement Prepare(sqlite3* db, const char* sql) {
    sqlite3_stmt* raw = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return Statement(raw);
}

std::string Describe(const StoredValue& value) {
    return fmt::format("{} {}", value.isInt ? "int" : "text hash", value.number);
}

// How many keys of `wanted` the profile holds differently, or lacks, plus those it holds extra.
size_t CountDifferences(const std::map<std::string, StoredValue>& found,
                        const std::map<std::string, StoredValue>& wanted) {
    size_t differences = 0;
    // With found {a: 1, b: 2, d: 9} and wanted {a: 1, b: 3, c: 4}, this loop counts b and c, and
    // the next one adds d, which makes 3.
    for (const auto& [key, value] : wanted) {
        const auto it = found.find(key);
        if (it == found.end() || it->second != value) ++differences;
    }
    for (const auto& entry : found)
        if (!wanted.contains(entry.first)) ++differences;
    return differences;
}

}  // namespace

Profile ReadProfile(const std::filesystem::path& file) {
    Profile profile;
    std::error_code error;
    // A game killed before it made the file leaves an empty profile with no problem; if writes had
    // been acknowledged, the comparison then reports one as lost.
    if (!std::filesystem::exists(file, error)) return profile;
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite can hand back a handle even when opening fails, so it is owned before the result is
    // tested. The statements below are declared later and are therefore finalized before it
    // closes.
    std::unique_ptr<sqlite3, CloseDb> db(raw);
    if (opened != SQLITE_OK) {
        profile.problem = fmt::format("cannot open: {}", sqlite3_errstr(opened));
        return profile;
    }
    sqlite3_exec(db.get(), "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr);
    Statement check = Prepare(db.get(), "PRAGMA integrity_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) {
        profile.problem = fmt::format("integrity check failed: {}", sqlite3_errmsg(db.get()));
        return profile;
    }
    const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (!verdict || std::string_view(verdict) != "ok") {
        profile.problem = fmt::format("integrity check: {}", verdict ? verdict : "?");
        return profile;
    }
    Statement rows = Prepare(db.get(), "SELECT key, value FROM kv");
    if (!rows) return profile;  // a profile the game never wrote to
    while (sqlite3_step(rows.get()) == SQLITE_ROW) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(rows.get(), 0));
        StoredValue value;
        value.isInt = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
        if (value.isInt) {
            value.number = sqlite3_column_int64(rows.get(), 1);
        } else {
            // The bytes are hashed as stored, to match the Hash64 of the text in SetString; a
            // zero-length value may come back as a null pointer.
            const auto* text = static_cast<const char*>(sqlite3_column_blob(rows.get(), 1));
            const int size = sqlite3_column_bytes(rows.get(), 1);
            value.number = static_cast<int64_t>(
                engine::Hash64(std::string_view(text ? text : "", static_cast<size_t>(size))));
        }
        profile.values[key ? key : ""] = value;
    }
    return profile;
}

std::string CompareWithJournal(const Profile& profile, const WriteJournal& journal) {
    if (!profile.problem.empty()) return profile.problem;
    if (!journal.Sound()) return "the game's write reports made no sense";
    // The writes under way landed all together or not at all.
    std::map<std::string, StoredValue> landed = journal.Acknowledged();
    // With acknowledged {a: 5, b: 1} and pending {a: 7}, the profile may hold a = 5 or a = 7, with
    // b = 1 in both cases.
    for (const auto& [key, value] : journal.Pending()) landed[key] = value;
    if (profile.values == journal.Acknowledged() || profile.values == landed) return {};
    const auto& expected = CountDifferences(profile.values, landed) <
                                   CountDifferences(profile.values, journal.Acknowledged())
                               ? journal.Acknowledged()
                               : landed;
    for (const auto& [key, wanted] : expected) {
        const auto found = profile.values.find(key);
        if (found == profile.values.end()) return fmt::format("{} was lost", key);
        if (found->second != wanted)
            return fmt::format("{} holds {}, not the saved {}", key, Describe(found->second),
                               Describe(wanted));
    }
    for (const auto& [key, value] : profile.values)
        if (!expected.contains(key))
            return fmt::format("{} appeared with {} though nothing wrote it", key, Describe(value));
    return "the writes of one transaction landed only in part";
}

}  // namespace killtrial
