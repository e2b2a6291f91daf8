#include "levels/records/LimitData.h"

#include <nlohmann/json.hpp>

void to_json(nlohmann::json& j, const LimitData& v) {
    j = {{"Type", static_cast<int>(v.Type)}, {"LimitValue", v.LimitValue}};
}

void from_json(const nlohmann::json& j, LimitData& v) {
    v.Type = static_cast<LimitType>(j.value("Type", static_cast<int>(LimitType::Move)));
    v.LimitValue = j.value("LimitValue", 0.f);
}
