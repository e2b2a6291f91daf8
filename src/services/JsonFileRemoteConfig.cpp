#include "services/JsonFileRemoteConfig.h"

#include <fmt/format.h>

#include "services/FileText.h"

namespace HalvaneSDK {
namespace {

// Far above any real list of switches; a larger file is damaged, not a configuration.
constexpr std::size_t MAX_FILE_BYTES = 1 << 20;

}  // namespace

JsonFileRemoteConfig::Fetched JsonFileRemoteConfig::Fetch() {
    std::string problem;
    const std::optional<std::string> text = ReadFileText(_file, MAX_FILE_BYTES, problem);
    if (!text)
        return {std::nullopt, problem.empty() ? "" : fmt::format("{} {}", _file.string(), problem)};
    nlohmann::json values = nlohmann::json::parse(*text, nullptr, false);
    if (!values.is_object())
        return {std::nullopt,
                fmt::format("{} does not hold a JSON object of values", _file.string())};
    return {std::move(values), ""};
}

}  // namespace HalvaneSDK
