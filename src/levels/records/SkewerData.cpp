/*
 * Converts tray rows and their slots to and from JSON, and tells whether a row holds anything. A
 * row reads its slots one by one through the slot's own from_json, and ReadList names the slot in
 * an error.
 */
#include "levels/records/SkewerData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "levels/records/LevelLimits.h"
#include "levels/records/RecordNumbers.h"

// False for a row with no entries as well as for one whose entries are all empty.
bool RowSkewerData::HasAnySkewer() const {
    return std::any_of(SkewerDatas.begin(), SkewerDatas.end(),
                       [](const SkewerData& s) { return !s.IsEmpty(); });
}

void to_json(nlohmann::json& j, const SkewerData& v) {
    j = {{"ID", v.ID}, {"IsSecret", v.IsSecret}};
}

void from_json(const nlohmann::json& j, SkewerData& v) {
    // -1 is the only negative id accepted, so an empty slot has one form in a file.
    v.ID = ReadInt(j, "ID", -1, -1, LevelLimits::MAX_ITEM_ID);
    v.IsSecret = j.value("IsSecret", false);
}

void to_json(nlohmann::json& j, const RowSkewerData& v) {
    j = {{"SkewerDatas", v.SkewerDatas}};
}

void from_json(const nlohmann::json& j, RowSkewerData& v) {
    v.SkewerDatas.clear();
    // A fourth entry fails the load, even an empty one.
    ReadList(j, "SkewerDatas", LevelLimits::MAX_SLOTS, "slot",
             [&](const nlohmann::json& e) { v.SkewerDatas.push_back(e.get<SkewerData>()); });
}
