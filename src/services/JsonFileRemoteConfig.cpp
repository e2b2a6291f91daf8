#include "services/JsonFileRemoteConfig.h"

#include <fmt/format.h>

#include <fstream>

#include "services/HV_Utils.h"

namespace HalvaneSDK {

std::optional<nlohmann::json> JsonFileRemoteConfig::Fetch() {
    std::ifstream in(_file);
    if (!in) return std::nullopt;
    nlohmann::json values = nlohmann::json::parse(in, nullptr, false);
    if (!values.is_object()) {
        HV_Utils::Log(fmt::format("{} does not hold a JSON object of values", _file.string()),
                      engine::LogLevel::Warning);
        return std::nullopt;
    }
    return values;
}

}  // namespace HalvaneSDK
