#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace HalvaneSDK {

// Remote switches as the game reads them: the value last copied into the key-value store, or
// the remote-config asset's default while none was copied. A key missing from the asset logs a
// warning and reads as 0, false or nothing.
class HV_Data {
  public:
    static int GetIntData(std::string_view key);
    static bool GetBoolData(std::string_view key);
    static std::optional<std::string> GetStringData(std::string_view key);

    // Read and written in the store directly, without the asset.
    static int AFInterDisplayedTime();
    static void SetAFInterDisplayedTime(int value);
    static bool MediationEnableAd();
    static void SetMediationEnableAd(bool value);
};

}  // namespace HalvaneSDK
