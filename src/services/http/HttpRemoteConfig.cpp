/*
 * Fetches a JSON object of settings over HTTP and keeps the last good one in a file together with
 * its etag. The constructor activates the kept copy, so values can be there before the first
 * fetch. Fetch offers the stored etag, and a 304 answer brings the kept values back; a new object
 * replaces values and etag together, in memory and then on disk. Other answers give no values and
 * a reason, and leave the kept copy as it was.
 */
#include "services/http/HttpRemoteConfig.h"

#include <fmt/format.h>

#include "platform/json/JsonText.h"
#include "services/FileText.h"
#include "services/HV_Utils.h"
#include "services/http/HttpClient.h"

namespace HalvaneSDK {
namespace {

// 4 << 20 is 4,194,304 bytes.
constexpr std::size_t MAX_CACHE_BYTES = 4 << 20;

}  // namespace

HttpRemoteConfig::HttpRemoteConfig(std::string url, std::filesystem::path cacheFile,
                                   float timeoutSeconds)
    : _url(std::move(url)), _cacheFile(std::move(cacheFile)), _timeoutSeconds(timeoutSeconds) {
    LoadCache();
    // _cached stays null when LoadCache finds no usable copy, and then nothing is activated.
    if (_cached.is_object()) Activate(_cached);
}

HttpRemoteConfig::~HttpRemoteConfig() {
    // Raised before the wait, or closing could last as long as the request's timeout. The wait
    // belongs here because Fetch uses members that are gone after this destructor.
    _cancel = true;
    WaitForFetch();
}

void HttpRemoteConfig::LoadCache() {
    std::string problem;
    const std::optional<std::string> text =
        engine::ReadTextFile(_cacheFile, MAX_CACHE_BYTES, problem);
    if (!text) {
        // No text and no stated problem returns quietly; only a problem is logged.
        if (!problem.empty())
            HV_Utils::Log(fmt::format("{} {}", _cacheFile.string(), problem),
                          engine::LogLevel::Warning);
        return;
    }
    // A discarded value is not an object, so text that does not parse is reported as damaged, like
    // JSON of the wrong shape.
    const nlohmann::json cache =
        engine::TryParseJson(*text).value_or(nlohmann::json(nlohmann::json::value_t::discarded));
    const auto values = cache.is_object() ? cache.find("values") : cache.end();
    const auto etag = cache.is_object() ? cache.find("etag") : cache.end();
    if (values == cache.end() || !values->is_object()) {
        HV_Utils::Log(fmt::format("{} is damaged: no last good copy", _cacheFile.string()),
                      engine::LogLevel::Warning);
        return;
    }
    _cached = *values;
    // A missing etag does not spoil the values; the next request just goes out without a
    // condition.
    if (etag != cache.end() && etag->is_string()) _etag = etag->get<std::string>();
}

HttpRemoteConfig::Fetched HttpRemoteConfig::Fetch() {
    HttpRequest request;
    request.url = _url;
    request.timeoutSeconds = _timeoutSeconds;
    request.cancel = &_cancel;
    request.headers.push_back("Accept: application/json");
    // Sent only with values in hand, since a 304 would otherwise leave nothing to return.
    if (!_etag.empty() && _cached.is_object()) request.headers.push_back("If-None-Match: " + _etag);
    const HttpResponse response = HttpSend(request);

    // Tested before Ok(), which counts 304 as a failure.
    if (response.status == 304 && _cached.is_object()) return {_cached, ""};
    if (!response.Ok()) {
        const std::string why =
            response.status ? fmt::format("status {}", response.status) : response.error;
        return {std::nullopt, fmt::format("remote config fetch failed: {}", why)};
    }
    std::string problem;
    std::optional<nlohmann::json> reply = engine::TryParseJson(response.body, &problem);
    if (!reply) return {std::nullopt, "remote config reply " + problem};
    if (!reply->is_object()) return {std::nullopt, "remote config reply is not a JSON object"};
    nlohmann::json values = std::move(*reply);
    _cached = values;
    // Replaced even when the reply has no etag, so an old one is never paired with new values.
    _etag = response.etag;
    const nlohmann::json cache = {{"etag", _etag}, {"values", values}};
    // A failed write still returns the new values, so a result can hold both values and a problem.
    if (!WriteFileAtomically(_cacheFile, cache.dump(2)))
        return {std::move(values),
                fmt::format("cannot keep the remote config in {}", _cacheFile.string())};
    return {std::move(values), ""};
}

}  // namespace HalvaneSDK
