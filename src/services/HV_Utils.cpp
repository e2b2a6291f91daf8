/*
 * Prefixes the service layer's log lines and reads booleans from text.
 */
#include "services/HV_Utils.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace HalvaneSDK {

void HV_Utils::Log(std::string_view message, engine::LogLevel level) {
    std::string line(LOG_PREFIX);
    line += message;
    engine::LogLine(level, line);
}

bool HV_Utils::StringToBool(std::string_view text) {
    constexpr std::string_view kTrue = "true";
    // Lengths must match too: "TRUE" passes, "true " and "1" do not. The cast keeps negative chars
    // out of tolower, where they are undefined.
    return std::ranges::equal(text, kTrue, [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == b;
    });
}

}  // namespace HalvaneSDK
