/*
 * Converts a remote key's description to and from JSON; the type is stored as its number, so
 * renumbering DATA_TYPE would change what existing JSON means.
 */
#include "services/RemoteConfigData.h"

#include <nlohmann/json.hpp>

#include "platform/resources/JsonInt.h"

namespace HalvaneSDK {

void to_json(nlohmann::json& j, const RemoteConfigData& v) {
    j = {{"VariableName", v.VariableName},
         {"Type", static_cast<int>(v.Type)},
         {"DefaultValue", v.DefaultValue}};
}

void from_json(const nlohmann::json& j, RemoteConfigData& v) {
    // A missing name throws, while a missing default value reads as empty text.
    v.VariableName = j.at("VariableName").get<std::string>();
    v.Type = static_cast<RemoteConfigData::DATA_TYPE>(
        engine::JsonInt(j, "Type", static_cast<int>(RemoteConfigData::DATA_TYPE::STRING)));
    v.DefaultValue = j.value("DefaultValue", std::string());
}

}  // namespace HalvaneSDK
