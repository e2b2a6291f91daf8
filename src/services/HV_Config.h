/*
 * Holds the fixed strings that the service layer uses as store keys, remote keys and event names,
 * so that readers and writers agree on the spelling.
 */
#pragma once

namespace HalvaneSDK {

// Key and event names of the service layer, and its version.
struct HV_Config {
    static constexpr const char* VERSION = "1.1.10";
    static constexpr int VERSION_CODE = 10;

    static constexpr const char* ADS_INTERVAL = "ads_interval";
    static constexpr const char* RESUME_ADS = "resume_ads";
    static constexpr const char* RATING_POPUP = "rating_popup";
    static constexpr const char* RATING_LOCATION = "rating_location";
    // HV_Data uses this text as the store key itself, with 1 for a missing value; renaming it
    // would lose the saved switch.
    static constexpr const char* MEDIATION_ENABLE_AD = "mediation_enable_ad";
    // Store key of the running count, also used directly by HV_Data; the similar name below is an
    // event pattern, not a key.
    static constexpr const char* AF_INTERS_DISPLAYED_TIMES = "af_inters_displayed_times";

    static constexpr const char* AF_INTERS_AD_ELIGIBLE = "af_inters_ad_eligible";
    static constexpr const char* AF_INTERS_API_CALLED = "af_inters_api_called";
    static constexpr const char* AF_INTERS_DISPLAYED = "af_inters_displayed";
    // Formatted with the number of interstitials shown so far.
    static constexpr const char* AF_INTERS_DISPLAYED_TIMES_EVENT = "af_inters_displayed_{0}_times";
    static constexpr const char* AF_REWARDED_AD_ELIGIBLE = "af_rewarded_ad_eligible";
    static constexpr const char* AF_REWARDED_API_CALLED = "af_rewarded_api_called";
    static constexpr const char* AF_REWARDED_AD_DISPLAYED = "af_rewarded_ad_displayed";
};

}  // namespace HalvaneSDK
