/*
 * Carries out one blocking HTTP request through libcurl. HttpSend has AllowedUrl parse and judge
 * the address, gives that same parsed handle to the transfer and runs it. The callbacks share one
 * Transfer on the stack: OnBody and OnHeader fill the response, and OnProgress watches the cancel
 * flag. A transfer that fails gives status 0, no body and an error text, while an HTTP error such
 * as 500 is a completed transfer with its status.
 */
#include "services/http/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>

#include "services/http/CurlLibrary.h"
#include "services/http/HttpRules.h"

namespace HalvaneSDK {
namespace {

// Borrowed pointers, valid because easyPerform does not return until the callbacks are done.
// tooLarge tells the size limit apart from other failures.
struct Transfer {
    const HttpRequest* request;
    HttpResponse* response;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so the body never grows past the limit. Returning fewer bytes than
    // were offered makes libcurl end the transfer with an error.
    if (transfer->response->body.size() + bytes > MAX_BODY_BYTES) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->response->body.append(data, bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    // libcurl passes one header line at a time without a closing zero, so the length goes with it.
    // A later etag replaces an earlier one.
    const std::string etag = HeaderValue(std::string_view(data, size * count), "etag");
    if (!etag.empty()) transfer->response->etag = etag;
    return size * count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<Transfer*>(user);
    const std::atomic<bool>* cancel = transfer->request->cancel;
    // Any value but 0 makes libcurl abort the transfer. It also calls this while no data moves, so
    // a stalled request can be cancelled.
    return cancel && cancel->load() ? 1 : 0;
}

// unique_ptr does not call its deleter for a null handle, so api may be null there.
struct UrlCloser {
    const CurlLibrary* api;
    void operator()(CURLU* url) const { api->urlCleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlCloser>;

// A part of a parsed URL; nothing when the URL has no such part.
std::optional<std::string> Part(const CurlLibrary& api, CURLU* url, CURLUPart part) {
    // The text is allocated by libcurl and has to go back through its own free, so it is copied
    // first.
    char* text = nullptr;
    if (api.urlGet(url, part, &text, 0) != CURLUE_OK || !text) return std::nullopt;
    std::string value(text);
    api.free(text);
    return value;
}

bool IsLoopback(const std::string& host) {
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

// The URL parsed as the transfer will use it, when it may be used; nothing otherwise.
UrlHandle AllowedUrl(const std::string& text) {
    const CurlLibrary* api = Curl();
    if (!api) return UrlHandle(nullptr, UrlCloser{nullptr});
    UrlHandle url(api->url(), UrlCloser{api});
    // With no flags set, libcurl guesses no scheme, so text without one is refused here.
    if (!url || api->urlSet(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK)
        return UrlHandle(nullptr, UrlCloser{api});
    const std::optional<std::string> scheme = Part(*api, url.get(), CURLUPART_SCHEME);
    const std::optional<std::string> host = Part(*api, url.get(), CURLUPART_HOST);
    const bool credentials = Part(*api, url.get(), CURLUPART_USER).has_value() ||
                             Part(*api, url.get(), CURLUPART_PASSWORD).has_value();
    // https passes with any host, http only with a loopback host, and every other scheme is
    // refused, as is a URL naming a user or password.
    const bool allowed = scheme && host && !host->empty() && !credentials &&
                         (*scheme == "https" || (*scheme == "http" && IsLoopback(*host)));
    return allowed ? std::move(url) : UrlHandle(nullptr, UrlCloser{api});
}

}  // namespace

bool IsAllowedServiceUrl(const std::string& url) {
    return AllowedUrl(url) != nullptr;
}

HttpResponse HttpSend(const HttpRequest& request) {
    HttpResponse response;
    const CurlLibrary* api = Curl();
    // Must outlive the transfer, since the curl handle refers to this parse and does not copy it.
    // If libcurl did not load, this is null and the error is about starting a transfer, not about
    // the address.
    const UrlHandle url = api ? AllowedUrl(request.url) : UrlHandle(nullptr, UrlCloser{nullptr});
    if (api && !url) {
        response.error = "only https addresses are allowed";
        return response;
    }
    CURL* curl = url ? api->easyInit() : nullptr;
    if (!curl) {
        response.error = "cannot start a transfer";
        return response;
    }
    Transfer transfer{&request, &response};
    curl_slist* headers = nullptr;
    for (const std::string& h : request.headers) headers = api->slistAppend(headers, h.c_str());
    const long timeoutMs = static_cast<long>(ClampedTimeoutSeconds(request) * 1000);

    // The very parse that was judged: the text is not read a second time.
    api->easySetopt(curl, CURLOPT_CURLU, url.get());
    api->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect would lead to an address that was not judged, so a 3xx comes back as the status.
    // easy_setopt is variadic, so the L matters: it expects a long.
    api->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps libcurl from using signals for timeouts, which does not work with several threads.
    api->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    api->easySetopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    api->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    api->easySetopt(curl, CURLOPT_HTTPHEADER, headers);
    api->easySetopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    api->easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    api->easySetopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    api->easySetopt(curl, CURLOPT_HEADERDATA, &transfer);
    // Progress is off by default, and OnProgress would then never see the cancel flag.
    api->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    api->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    api->easySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (request.method == "POST") {
        api->easySetopt(curl, CURLOPT_POST, 1L);
        // libcurl does not copy the body, so the request must stay unchanged until easyPerform
        // returns. The size given below lets it hold zero bytes.
        api->easySetopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        api->easySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                        static_cast<curl_off_t>(request.body.size()));
    }

    const CURLcode code = api->easyPerform(curl);
    if (code == CURLE_OK) {
        api->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
        response.status = 0;
        // Part of a body may have arrived; it is cleared so that half a reply is not taken for a
        // whole one. A cancelled transfer ends here too.
        response.body.clear();
        response.error = transfer.tooLarge ? "reply too large" : api->easyStrerror(code);
    }
    // Freed only after the transfer, which reads the list without copying it.
    api->slistFreeAll(headers);
    api->easyCleanup(curl);
    return response;
}

}  // namespace HalvaneSDK
