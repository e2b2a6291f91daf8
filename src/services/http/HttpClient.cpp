#include "services/http/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "services/http/CurlLibrary.h"

namespace HalvaneSDK {
namespace {

constexpr size_t MAX_BODY_BYTES = 4 << 20;

struct Transfer {
    const HttpRequest* request;
    HttpResponse* response;
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (transfer->response->body.size() + bytes > MAX_BODY_BYTES) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->response->body.append(data, bytes);
    return bytes;
}

std::string Trimmed(std::string text) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
    text.erase(std::find_if_not(text.rbegin(), text.rend(), space).base(), text.end());
    return text;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const std::string line(data, size * count);
    const size_t colon = line.find(':');
    if (colon != std::string::npos) {
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (name == "etag") transfer->response->etag = Trimmed(line.substr(colon + 1));
    }
    return size * count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<Transfer*>(user);
    const std::atomic<bool>* cancel = transfer->request->cancel;
    return cancel && cancel->load() ? 1 : 0;
}

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

bool IsAllowedServiceUrl(const std::string& url) {
    if (StartsWith(url, "https://")) return url.size() > 8;
    for (const char* local : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:",
                              "http://localhost/", "http://[::1]:", "http://[::1]/"})
        if (StartsWith(url, local)) return true;
    return false;
}

HttpResponse HttpSend(const HttpRequest& request) {
    HttpResponse response;
    if (!IsAllowedServiceUrl(request.url)) {
        response.error = "only https addresses are allowed";
        return response;
    }
    const CurlLibrary* api = Curl();
    CURL* curl = api ? api->easyInit() : nullptr;
    if (!curl) {
        response.error = "cannot start a transfer";
        return response;
    }
    Transfer transfer{&request, &response};
    curl_slist* headers = nullptr;
    for (const std::string& h : request.headers) headers = api->slistAppend(headers, h.c_str());
    const float seconds = std::isfinite(request.timeoutSeconds)
                              ? std::clamp(request.timeoutSeconds, 0.05f, 120.f)
                              : 10;
    const long timeoutMs = static_cast<long>(seconds * 1000);

    api->easySetopt(curl, CURLOPT_URL, request.url.c_str());
    api->easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    api->easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    api->easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    api->easySetopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
    api->easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    api->easySetopt(curl, CURLOPT_HTTPHEADER, headers);
    api->easySetopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
    api->easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    api->easySetopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
    api->easySetopt(curl, CURLOPT_HEADERDATA, &transfer);
    api->easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    api->easySetopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
    api->easySetopt(curl, CURLOPT_XFERINFODATA, &transfer);
    if (request.method == "POST") {
        api->easySetopt(curl, CURLOPT_POST, 1L);
        api->easySetopt(curl, CURLOPT_POSTFIELDS, request.body.data());
        api->easySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                        static_cast<curl_off_t>(request.body.size()));
    }

    const CURLcode code = api->easyPerform(curl);
    if (code == CURLE_OK) {
        api->easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
        response.status = 0;
        response.body.clear();
        response.error = transfer.tooLarge ? "reply too large" : api->easyStrerror(code);
    }
    api->slistFreeAll(headers);
    api->easyCleanup(curl);
    return response;
}

}  // namespace HalvaneSDK
