#include "levels/records/SkewerData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

bool RowSkewerData::HasAnySkewer() const {
    return std::any_of(SkewerDatas.begin(), SkewerDatas.end(),
                       [](const SkewerData& s) { return !s.IsEmpty(); });
}

void to_json(nlohmann::json& j, const SkewerData& v) {
    j = {{"ID", v.ID}, {"IsSecret", v.IsSecret}};
}

void from_json(const nlohmann::json& j, SkewerData& v) {
    v.ID = j.value("ID", -1);
    v.IsSecret = j.value("IsSecret", false);
}

void to_json(nlohmann::json& j, const RowSkewerData& v) {
    j = {{"SkewerDatas", v.SkewerDatas}};
}

void from_json(const nlohmann::json& j, RowSkewerData& v) {
    v.SkewerDatas = j.value("SkewerDatas", std::vector<SkewerData>{});
}
