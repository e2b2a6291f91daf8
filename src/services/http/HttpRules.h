#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "services/http/HttpClient.h"

// What every transport of the HTTP client keeps alike: the reply cap, the time bounds and
// reading a header.
namespace HalvaneSDK {

inline constexpr size_t MAX_BODY_BYTES = 4 << 20;

// The request's timeout, bounded; a timeout that is not a number waits the default.
float ClampedTimeoutSeconds(const HttpRequest& request);

std::string TrimmedHeaderValue(std::string text);

// The value of the header `lowerName` in "Name: value" lines, or "" when it is not there.
std::string HeaderValue(std::string_view headerLines, std::string_view lowerName);

}  // namespace HalvaneSDK
