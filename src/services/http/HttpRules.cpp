/*
 * Keeps the request timeout in bounds and picks single values out of raw header text. HeaderValue
 * walks the lines one at a time, matches the name without regard to case and hands the value to
 * TrimmedHeaderValue.
 */
#include "services/http/HttpRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace HalvaneSDK {
namespace {

// Only `text` is lowered before comparing, so a prefix holding a capital letter can never match.
bool StartsWith(std::string_view text, std::string_view lowerPrefix) {
    return text.size() >= lowerPrefix.size() &&
           std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(b)) == a;
           });
}

}  // namespace

float ClampedTimeoutSeconds(const HttpRequest& request) {
    // The finite check comes first because std::clamp passes NaN through; 0 becomes 0.05 and 500
    // becomes 120.
    return std::isfinite(request.timeoutSeconds) ? std::clamp(request.timeoutSeconds, 0.05f, 120.f)
                                                 : 10;
}

std::string TrimmedHeaderValue(std::string text) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
    // Also drops the '\r' that find('\n') leaves at the end of a CRLF line.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), space).base(), text.end());
    return text;
}

std::string HeaderValue(std::string_view headerLines, std::string_view lowerName) {
    while (!headerLines.empty()) {
        const size_t end = headerLines.find('\n');
        const std::string_view line = headerLines.substr(0, end);
        const size_t colon = line.find(':');
        // The colon must sit right where the name ends, so "etag" does not match "etag-old: x".
        if (colon == lowerName.size() && StartsWith(line, lowerName))
            return TrimmedHeaderValue(std::string(line.substr(colon + 1)));
        if (end == std::string_view::npos) break;
        headerLines.remove_prefix(end + 1);
    }
    return "";
}

}  // namespace HalvaneSDK
