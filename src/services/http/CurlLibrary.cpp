/*
 * Gives the HTTP code one shared table of libcurl functions. Depending on the build flag, the
 * table is filled from a library opened at run time or from the linked functions. Curl() fills it
 * on first use and returns null when loading failed, so callers must check the pointer before a
 * request.
 */
#include "services/http/CurlLibrary.h"

#include <mutex>
#include <optional>

#include "platform/log/Log.h"

#ifdef EMBER_LOAD_CURL_WHEN_USED
#include <dlfcn.h>
#endif

namespace HalvaneSDK {
namespace {

#ifdef EMBER_LOAD_CURL_WHEN_USED
// The runtime library's name, as its Debian package installs it.
constexpr const char* LIBRARY = "libcurl.so.4";

// F is deduced from the table's field, so the untyped symbol address is cast to exactly that
// function pointer type.
template <class F>
bool Bind(void* library, const char* name, F& function) {
    function = reinterpret_cast<F>(dlsym(library, name));
    return function != nullptr;
}

std::optional<CurlLibrary> Load() {
    // RTLD_NOW resolves the library's symbols here, so an unresolved one fails the load instead of
    // a later call. RTLD_LOCAL keeps its symbols from libraries loaded afterwards.
    void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        engine::LogError("cannot load {}: {}; no request leaves the machine", LIBRARY, dlerror());
        return std::nullopt;
    }
    CurlLibrary curl{};
    // The chain stops at the first missing function, so the dlerror() text below is about that
    // one.
    const bool bound =
        Bind(library, "curl_global_init", curl.globalInit) &&
        Bind(library, "curl_easy_init", curl.easyInit) &&
        Bind(library, "curl_easy_setopt", curl.easySetopt) &&
        Bind(library, "curl_easy_perform", curl.easyPerform) &&
        Bind(library, "curl_easy_getinfo", curl.easyGetinfo) &&
        Bind(library, "curl_easy_strerror", curl.easyStrerror) &&
        Bind(library, "curl_easy_cleanup", curl.easyCleanup) &&
        Bind(library, "curl_slist_append", curl.slistAppend) &&
        Bind(library, "curl_slist_free_all", curl.slistFreeAll) &&
        Bind(library, "curl_url", curl.url) && Bind(library, "curl_url_set", curl.urlSet) &&
        Bind(library, "curl_url_get", curl.urlGet) &&
        Bind(library, "curl_url_cleanup", curl.urlCleanup) && Bind(library, "curl_free", curl.free);
    if (!bound) {
        // The message is read before dlclose, which could replace it.
        engine::LogError("{} lacks {}; no request leaves the machine", LIBRARY, dlerror());
        dlclose(library);
        return std::nullopt;
    }
    // Kept loaded for the rest of the run: transfers may still run on other threads at exit.
    return curl;
}
#else
std::optional<CurlLibrary> Load() {
    // The initializers are positional, so their order must follow the fields of CurlLibrary.
    return CurlLibrary{&curl_global_init,  &curl_easy_init,    &curl_easy_setopt,
                       &curl_easy_perform, &curl_easy_getinfo, &curl_easy_strerror,
                       &curl_easy_cleanup, &curl_slist_append, &curl_slist_free_all,
                       &curl_url,          &curl_url_set,      &curl_url_get,
                       &curl_url_cleanup,  &curl_free};
}
#endif

}  // namespace

const CurlLibrary* Curl() {
    static std::once_flag once;
    static std::optional<CurlLibrary> curl;
    // Threads arriving together wait here until loading and global initialization are done. A
    // failed load is remembered too, and is not tried again in this run.
    std::call_once(once, [] {
        curl = Load();
        if (curl) curl->globalInit(CURL_GLOBAL_DEFAULT);
    });
    return curl ? &*curl : nullptr;
}

}  // namespace HalvaneSDK
