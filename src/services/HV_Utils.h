#pragma once

#include <string_view>

#include "platform/log/Log.h"

namespace HalvaneSDK {

// Small helpers of the service layer; its log lines carry one recognisable prefix.
class HV_Utils {
  public:
    static constexpr std::string_view LOG_PREFIX = "====> Halvane SDK: ";

    static void Log(std::string_view message, engine::LogLevel level = engine::LogLevel::Info);
    // True exactly when the lower-cased text is "true".
    static bool StringToBool(std::string_view text);
    static bool IntToBool(int value) { return value == 1; }
    static int BoolToInt(bool value) { return value ? 1 : 0; }
};

}  // namespace HalvaneSDK
