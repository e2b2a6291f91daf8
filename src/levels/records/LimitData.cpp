/*
 * Converts a level's limit to and from JSON; an absent key takes its default, and the range 0..1
 * lets the enum cast meet only named values.
 */
#include "levels/records/LimitData.h"

#include <nlohmann/json.hpp>

#include "levels/records/LevelLimits.h"
#include "levels/records/RecordNumbers.h"

void to_json(nlohmann::json& j, const LimitData& v) {
    j = {{"Type", static_cast<int>(v.Type)}, {"LimitValue", v.LimitValue}};
}

void from_json(const nlohmann::json& j, LimitData& v) {
    v.Type = static_cast<LimitType>(ReadInt(j, "Type", static_cast<int>(LimitType::Move), 0, 1));
    v.LimitValue = ReadFloat(j, "LimitValue", 0, 0, LevelLimits::MAX_SECONDS);
}
