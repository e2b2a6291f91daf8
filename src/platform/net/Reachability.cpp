/*
 * Tells whether the machine has a usable network: from the override when one is set, else from the
 * system's interface list where the platform offers one, read anew on each call. A single running
 * interface with an address that is neither loopback nor link-local is enough. The interfaces
 * yield only local network or not reachable; the carrier value can come only from the override.
 */
#include "platform/net/Reachability.h"

#if defined(__unix__) || defined(__APPLE__)
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#define EMBER_HAS_IFADDRS 1
#endif

namespace engine {
namespace {

std::optional<NetworkReachability> g_override;

#ifdef EMBER_HAS_IFADDRS
bool IsRoutable(const ifaddrs& entry) {
    const unsigned flags = entry.ifa_flags;
    // An entry can come without an address, so the pointer is tested before its family is read.
    if (!entry.ifa_addr || !(flags & IFF_UP) || !(flags & IFF_RUNNING) || (flags & IFF_LOOPBACK))
        return false;
    // Link-local addresses are what a cable without a network gets.
    if (entry.ifa_addr->sa_family == AF_INET) {
        const auto* in = reinterpret_cast<const sockaddr_in*>(entry.ifa_addr);
        // ntohl puts the first two octets in the high bits on any byte order, where the mask picks
        // them out.
        return (ntohl(in->sin_addr.s_addr) & 0xFFFF0000u) != 0xA9FE0000u;
    }
    if (entry.ifa_addr->sa_family == AF_INET6) {
        const auto* in6 = reinterpret_cast<const sockaddr_in6*>(entry.ifa_addr);
        return !IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr);
    }
    return false;
}

NetworkReachability FromInterfaces() {
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return NetworkReachability::NotReachable;
    bool reachable = false;
    for (const ifaddrs* entry = list; entry && !reachable; entry = entry->ifa_next)
        reachable = IsRoutable(*entry);
    freeifaddrs(list);
    return reachable ? NetworkReachability::ReachableViaLocalAreaNetwork
                     : NetworkReachability::NotReachable;
}
#else
// No interface list to read here: the game never blocks on a guess.
NetworkReachability FromInterfaces() {
    return NetworkReachability::ReachableViaLocalAreaNetwork;
}
#endif

}  // namespace

NetworkReachability InternetReachability() {
    return g_override ? *g_override : FromInterfaces();
}

void SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
    g_override = reachability;
}

}  // namespace engine
