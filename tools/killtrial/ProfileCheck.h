#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "WriteJournal.h"

namespace killtrial {

// A profile as a killed game left it: opened as the game opens it, which replays its log.
struct Profile {
    std::string problem;  // empty when the file opened and passed its integrity check
    std::map<std::string, StoredValue> values;
};
Profile ReadProfile(const std::filesystem::path& file);

// Empty when every acknowledged write is there and nothing else changed, except that the writes
// under way (one, or one transaction's) may have landed, all of them; otherwise what is wrong.
std::string CompareWithJournal(const Profile& profile, const WriteJournal& journal);

}  // namespace killtrial
