#pragma once

#include <string>

#include "services/EventSink.h"

namespace HalvaneSDK {

// The attribution service's names for the advert networks that report revenue.
inline constexpr const char* AD_REVENUE_NETWORK_APPLOVIN_MAX = "applovin_max_sdk";
inline constexpr const char* AD_REVENUE_NETWORK_GOOGLE_ADMOB = "google_admob";

// The attribution service's ad-revenue call: sent to the attribution sink as "ad_revenue" with
// the network, its kind, the revenue and currency, then the extra values.
void ReportAdRevenue(const std::string& networkName, const std::string& networkType, double revenue,
                     const std::string& currency, const EventParameters& extra);

}  // namespace HalvaneSDK
