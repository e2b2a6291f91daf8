#include <emscripten/fetch.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string_view>

#include "services/http/HttpClient.h"
#include "services/http/HttpRules.h"

// The browser's fetch carries the game's requests in the web build. They are sent from the
// senders' own threads, which may wait, so the transfer is synchronous there.
namespace HalvaneSDK {
namespace {

struct FetchClose {
    void operator()(emscripten_fetch_t* fetch) const { emscripten_fetch_close(fetch); }
};

// "Name: value" lines become the name, value pairs fetch takes, ended by a null.
std::vector<const char*> HeaderPairs(const std::vector<std::string>& lines,
                                     std::vector<std::string>& storage) {
    for (const std::string& line : lines) {
        const size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        storage.push_back(line.substr(0, colon));
        storage.push_back(TrimmedHeaderValue(line.substr(colon + 1)));
    }
    std::vector<const char*> pairs;
    for (const std::string& s : storage) pairs.push_back(s.c_str());
    pairs.push_back(nullptr);
    return pairs;
}

std::string ResponseHeaders(emscripten_fetch_t* fetch) {
    std::string text(emscripten_fetch_get_response_headers_length(fetch) + 1, '\0');
    emscripten_fetch_get_response_headers(fetch, text.data(), text.size());
    text.resize(text.size() - 1);
    return text;
}

bool StartsWithLower(std::string_view text, std::string_view lowerPrefix) {
    return text.size() >= lowerPrefix.size() &&
           std::equal(lowerPrefix.begin(), lowerPrefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(b)) == a;
           });
}

}  // namespace

// The browser build has no libcurl to parse with: the address must be https, or plain http to
// this machine, and its authority (up to the first '/', '?', '#' or '\\') holds no user info,
// since "http://127.0.0.1:1@host/" goes to host.
bool IsAllowedServiceUrl(const std::string& url) {
    const std::string_view text(url);
    const bool secure = StartsWithLower(text, "https://");
    if (!secure && !StartsWithLower(text, "http://")) return false;
    const std::string_view rest = text.substr(secure ? 8 : 7);
    const std::string_view authority = rest.substr(0, rest.find_first_of("/?#\\"));
    if (authority.empty() || authority.find('@') != std::string_view::npos) return false;
    if (secure) return true;
    const size_t hostEnd = authority.front() == '[' ? authority.find(']') + 1 : authority.find(':');
    const std::string_view host = authority.substr(0, hostEnd);
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

HttpResponse HttpSend(const HttpRequest& request) {
    HttpResponse response;
    if (!IsAllowedServiceUrl(request.url)) {
        response.error = "only https addresses are allowed";
        return response;
    }
    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::snprintf(attr.requestMethod, sizeof attr.requestMethod, "%s",
                  request.method == "POST" ? "POST" : "GET");
    attr.attributes =
        EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS | EMSCRIPTEN_FETCH_REPLACE;
    attr.timeoutMSecs = static_cast<unsigned long>(ClampedTimeoutSeconds(request) * 1000);
    std::vector<std::string> storage;
    const std::vector<const char*> headers = HeaderPairs(request.headers, storage);
    attr.requestHeaders = headers.data();
    if (request.method == "POST") {
        attr.requestData = request.body.data();
        attr.requestDataSize = request.body.size();
    }
    const std::unique_ptr<emscripten_fetch_t, FetchClose> fetch(
        emscripten_fetch(&attr, request.url.c_str()));
    if (!fetch || fetch->status == 0) {
        response.error = "no reply";
        return response;
    }
    if (fetch->numBytes > MAX_BODY_BYTES) {
        response.error = "reply too large";
        return response;
    }
    response.status = fetch->status;
    response.body.assign(fetch->data, static_cast<size_t>(fetch->numBytes));
    response.etag = HeaderValue(ResponseHeaders(fetch.get()), "etag");
    return response;
}

}  // namespace HalvaneSDK
