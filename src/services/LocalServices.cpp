/*
 * Chooses the service implementations for the process and installs them. UseServices builds each
 * adapter from the data folder and the settings and hands its ownership to the matching setter;
 * CloseServices passes null to the setters instead. Analytics events reach the local file first
 * and, when a URL is accepted, an HTTP queue as well.
 */
#include "services/LocalServices.h"

#include <fmt/format.h>

#include <memory>

#include "services/EventSink.h"
#include "services/HV_Utils.h"
#include "services/JsonFileRemoteConfig.h"
#include "services/JsonLinesEventSink.h"
#include "services/RemoteConfigService.h"
#include "services/ads/AppOpenAdService.h"
#include "services/ads/ConsentService.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/http/HttpBatchEventSink.h"
#include "services/http/HttpClient.h"
#include "services/http/HttpRemoteConfig.h"
#include "services/notifications/NotificationService.h"
#include "services/notifications/ReviewService.h"

namespace HalvaneSDK {
namespace {

// Hands every event to each of its sinks, in order.
class TeeEventSink final : public EventSink {
  public:
    // Takes ownership of both sinks; neither may be null, because Send calls them unchecked.
    TeeEventSink(std::unique_ptr<EventSink> first, std::unique_ptr<EventSink> second)
        : _first(std::move(first)), _second(std::move(second)) {}
    void Send(const std::string& name, const EventParameters& parameters) override {
        // In UseServices the first sink is the JSON lines file, so an event is flushed there
        // before the batching sink sees it.
        _first->Send(name, parameters);
        _second->Send(name, parameters);
    }

  private:
    std::unique_ptr<EventSink> _first, _second;
};

// A set URL that may not be used is a mistake in the settings: said once, and left off.
bool Usable(const std::string& url, const char* what) {
    // An empty URL is the normal way to leave an endpoint off, so it is not logged.
    if (url.empty()) return false;
    if (IsAllowedServiceUrl(url)) return true;
    HV_Utils::Log(fmt::format("{} URL is not https: {} stays off", what, what),
                  engine::LogLevel::Warning);
    return false;
}

}  // namespace

void UseServices(const std::filesystem::path& dataFolder, const ServicesSettings& settings,
                 const std::filesystem::path& remoteConfigFile) {
    std::unique_ptr<EventSink> analytics =
        std::make_unique<JsonLinesEventSink>(dataFolder / ANALYTICS_FILE);
    if (Usable(settings.analyticsUrl, "analytics")) {
        HttpBatchEventSink::Options options;
        options.url = settings.analyticsUrl;
        options.key = settings.analyticsKey;
        // The file sink moves into the tee before the result is assigned, so `analytics` is empty
        // by then and the assignment destroys nothing.
        analytics = std::make_unique<TeeEventSink>(
            std::move(analytics),
            std::make_unique<HttpBatchEventSink>(dataFolder / HttpBatchEventSink::QUEUE_FILE,
                                                 std::move(options)));
    }
    SetAnalytics(std::move(analytics));
    SetAttribution(std::make_unique<JsonLinesEventSink>(dataFolder / ATTRIBUTION_FILE));

    // The same failAdLoads switch drives this network and the app-open adverts below, so both fail
    // together.
    SetMediation(std::make_unique<LocalAdNetwork>(LocalAdNetwork::DEFAULT_DELAY_SECONDS,
                                                  settings.failAdLoads));
    SetAppOpenAds(std::make_unique<LocalAppOpenAds>(LocalAppOpenAds::DEFAULT_DELAY_SECONDS,
                                                    settings.failAdLoads));
    LocalConsent::Options consent;
    consent.formRequired = settings.consentFormRequired;
    SetConsent(std::make_unique<LocalConsent>(consent));
    SetNotifications(std::make_unique<LocalNotifications>(dataFolder / NOTIFICATIONS_FILE));

    // A refused URL takes the same path as an empty one: after the warning, the values come from
    // the JSON file.
    if (Usable(settings.remoteConfigUrl, "remote config")) {
        SetRemoteConfig(std::make_unique<HttpRemoteConfig>(
            settings.remoteConfigUrl, dataFolder / HttpRemoteConfig::CACHE_FILE,
            settings.remoteConfigTimeoutSeconds));
    } else {
        // A file named by the caller wins over the one in the data folder.
        SetRemoteConfig(std::make_unique<JsonFileRemoteConfig>(
            remoteConfigFile.empty() ? dataFolder / REMOTE_CONFIG_FILE : remoteConfigFile));
    }
}

void CloseServices() {
    // Null makes the setter install a new in-memory recorder, so Analytics() still works
    // afterwards, but references taken earlier are dangling. Attribution behaves the same way.
    SetAnalytics(nullptr);
    SetAttribution(nullptr);
    SetRemoteConfig(nullptr);
    SetMediation(nullptr);
    SetAppOpenAds(nullptr);
    SetConsent(nullptr);
    SetNotifications(nullptr);
    SetReview(nullptr);
}

}  // namespace HalvaneSDK
