#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace HalvaneSDK {

struct HttpRequest {
    std::string method = "GET";
    std::string url;
    std::vector<std::string> headers;  // "Name: value"
    std::string body;
    float timeoutSeconds = 10;
    // Set from another thread to end a transfer early (shutting down).
    const std::atomic<bool>* cancel = nullptr;
};

struct HttpResponse {
    long status = 0;  // 0 when no reply came (offline, timed out, refused)
    std::string body;
    std::string etag;
    std::string error;  // why no reply came

    bool Ok() const { return status >= 200 && status < 300; }
};

// One blocking request through libcurl; safe to call from any thread. Bodies past a few
// megabytes are cut off and count as an error, so a broken server cannot fill the memory.
HttpResponse HttpSend(const HttpRequest& request);

// Only HTTPS leaves the machine: a plain http:// URL is accepted for this machine's own
// addresses (a local test server) and refused for any other host. The URL is judged as libcurl
// parses it, the way the request will use it; one naming a user or password is refused, since
// "http://127.0.0.1:1@example.com/" goes to example.com.
bool IsAllowedServiceUrl(const std::string& url);

}  // namespace HalvaneSDK
