#pragma once

#include <optional>

namespace engine {

enum class NetworkReachability {
    NotReachable,
    ReachableViaCarrierDataNetwork,
    ReachableViaLocalAreaNetwork
};

// Whether the machine could reach the internet: some network interface other than loopback is
// up and running with an address. Says nothing of whether a server answers.
NetworkReachability InternetReachability();

// Replaces the answer (--offline, tests); nothing gives the interfaces' answer back.
void SetReachabilityOverride(std::optional<NetworkReachability> reachability);

}  // namespace engine
