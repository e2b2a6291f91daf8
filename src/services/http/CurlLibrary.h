#pragma once

#include <curl/curl.h>

namespace HalvaneSDK {

// The libcurl functions the HTTP client calls. Where the build loads libcurl when it is first
// used, a start that sends nothing never maps curl and its TLS and protocol libraries, about a
// quarter of the libraries the game would otherwise load and relocate before its first frame.
struct CurlLibrary {
    decltype(&curl_global_init) globalInit;
    decltype(&curl_easy_init) easyInit;
    decltype(&curl_easy_setopt) easySetopt;
    decltype(&curl_easy_perform) easyPerform;
    decltype(&curl_easy_getinfo) easyGetinfo;
    decltype(&curl_easy_strerror) easyStrerror;
    decltype(&curl_easy_cleanup) easyCleanup;
    decltype(&curl_slist_append) slistAppend;
    decltype(&curl_slist_free_all) slistFreeAll;
    decltype(&curl_url) url;
    decltype(&curl_url_set) urlSet;
    decltype(&curl_url_get) urlGet;
    decltype(&curl_url_cleanup) urlCleanup;
    decltype(&curl_free) free;
};

// libcurl, initialised once; nullptr when it cannot be loaded (logged once). Any thread.
const CurlLibrary* Curl();

}  // namespace HalvaneSDK
