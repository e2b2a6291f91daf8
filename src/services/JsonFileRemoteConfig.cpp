#include "services/JsonFileRemoteConfig.h"

#include <fmt/format.h>

#include "services/FileText.h"
#include "services/HV_Utils.h"

namespace HalvaneSDK {
namespace {

// Far above any real list of switches; a larger file is damaged, not a configuration.
constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

}  // namespace

std::optional<nlohmann::json> JsonFileRemoteConfig::Fetch() {
    std::string problem;
    const std::optional<std::string> text = ReadFileText(_file, MAX_FILE_BYTES, problem);
    if (!text) {
        if (!problem.empty())
            HV_Utils::Log(fmt::format("{} {}", _file.string(), problem), engine::LogLevel::Warning);
        return std::nullopt;
    }
    nlohmann::json values = nlohmann::json::parse(*text, nullptr, false);
    if (!values.is_object()) {
        HV_Utils::Log(fmt::format("{} does not hold a JSON object of values", _file.string()),
                      engine::LogLevel::Warning);
        return std::nullopt;
    }
    return values;
}

}  // namespace HalvaneSDK
