/*
 * Packs one advert payment into a parameter list and sends it as a single attribution event.
 */
#include "services/AdRevenue.h"

namespace HalvaneSDK {

void ReportAdRevenue(const std::string& networkName, const std::string& networkType, double revenue,
                     const std::string& currency, const EventParameters& extra) {
    EventParameters parameters = {{"network", networkName},
                                  {"network_type", networkType},
                                  {"revenue", revenue},
                                  {"currency", currency}};
    // Appended without a duplicate check: an extra "currency" would travel beside the fixed one.
    parameters.insert(parameters.end(), extra.begin(), extra.end());
    Attribution().Send("ad_revenue", parameters);
}

}  // namespace HalvaneSDK
