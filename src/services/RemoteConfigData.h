#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

namespace HalvaneSDK {

// One remote key: its name (at the service and in the key-value store), how its value is copied
// and read, and the default used while the store holds no value for it.
struct RemoteConfigData {
    enum class DATA_TYPE { NUMBER = 0, BOOLEAN = 1, STRING = 2 };

    std::string VariableName;
    DATA_TYPE Type = DATA_TYPE::STRING;
    // A decimal integer for NUMBER, "true" in any letter case for a true BOOLEAN, any text else.
    std::string DefaultValue;

    bool operator==(const RemoteConfigData&) const = default;
};

void to_json(nlohmann::json& j, const RemoteConfigData& v);
void from_json(const nlohmann::json& j, RemoteConfigData& v);

}  // namespace HalvaneSDK
