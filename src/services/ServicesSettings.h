#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace HalvaneSDK {

// One advert unit id per platform.
struct AdUnitIds {
    std::string android;
    std::string ios;

    // The iOS id on an iPhone, the Android id everywhere else (desktop builds included).
    const std::string& ForPlatform() const;
};

// A build's secrets and service switches: account keys, ad unit ids and endpoint URLs. They are
// read from services.json in the data folder (or --services FILE), never written in code, and
// all empty by default: the advert formats then stay unstarted and the HTTP adapters off.
struct ServicesSettings {
    std::string mediationSdkKey;
    bool mediationDebug = false;
    AdUnitIds interstitial, rewarded, banner, mrec, appOpen;
    // Loaded when the platform's app-open id is empty.
    std::string appOpenTestUnitId;
    // The local stand-in advert network fails every load (to see the retries).
    bool failAdLoads = false;

    bool consentFormRequired = false;
    bool consentDebug = false;
    std::vector<std::string> consentTestDeviceIds;
    // Whether adverts start on a first run before any remote value arrived.
    bool adsBeforeRemoteConfig = true;

    std::string remoteConfigUrl;
    float remoteConfigTimeoutSeconds = 10;
    std::string analyticsUrl;
    std::string analyticsKey;
};

inline constexpr const char* SERVICES_FILE = "services.json";

// The settings in `file`; a missing file gives the defaults silently, a damaged one gives the
// defaults with one logged line, a field of the wrong type is skipped with one line.
ServicesSettings LoadServicesSettings(const std::filesystem::path& file);

// The process's settings: the defaults until the app installs the loaded ones.
const ServicesSettings& Settings();
void SetSettings(ServicesSettings settings);

// A secret as it may appear in a log: whether it is set, never its text.
std::string Redacted(const std::string& secret);

}  // namespace HalvaneSDK
