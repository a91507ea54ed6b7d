#pragma once
#include <optional>

namespace Engine {

// How the device reaches the network, in the values the platform's reachability query uses.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// Whether the network can be reached. A desktop has no carrier data and cannot tell whether a given
// server answers, so it reports the local network unless it was switched offline (--offline, the
// environment variable LANTERVALE_OFFLINE=1, or SetOffline) or the device lists no usable interface.
// Switched offline, the HTTP client fails every request as well, so an offline run is offline
// throughout.
class Network {
public:
    static NetworkReachability Reachability();
    static bool IsReachable() { return Reachability() != NetworkReachability::NotReachable; }
    // The offline switch alone (flag, environment or override).
    static bool SwitchedOffline();
    // Overrides the flag and the environment (tests, debug tools); empty goes back to them.
    static void SetOffline(std::optional<bool> offline);
};

} // namespace Engine
