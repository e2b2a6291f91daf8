#include "services/JsonFileRemoteConfig.h"

#include <fmt/format.h>

#include "platform/json/JsonText.h"
#include "services/FileText.h"

namespace HalvaneSDK {
namespace {

// Far above any real list of switches; a larger file is damaged, not a configuration.
constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

}  // namespace

JsonFileRemoteConfig::Fetched JsonFileRemoteConfig::Fetch() {
    std::string problem;
    const std::optional<std::string> text = engine::ReadTextFile(_file, MAX_FILE_BYTES, problem);
    if (!text)
        return {std::nullopt, problem.empty() ? "" : fmt::format("{} {}", _file.string(), problem)};
    std::optional<nlohmann::json> values = engine::TryParseJson(*text, &problem);
    if (!values) return {std::nullopt, fmt::format("{} {}", _file.string(), problem)};
    if (!values->is_object())
        return {std::nullopt,
                fmt::format("{} does not hold a JSON object of values", _file.string())};
    return {std::move(*values), ""};
}

}  // namespace HalvaneSDK
