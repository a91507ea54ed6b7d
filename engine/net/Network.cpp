/*
 * Answers whether the network counts as reachable: the offline switch is asked first, and the
 * device's own code matters only when that switch is off.
 */
#include "engine/net/Network.h"

#include <cstdlib>
#include <string_view>

#include "engine/app/Application.h"
#include "engine/platform/DeviceFacts.h"

namespace Engine {
namespace {
// Empty means no override; a stored false beats the flag and the variable, so it keeps the switch
// off.
std::optional<bool> g_override;

bool EnvironmentSaysOffline() {
    const char* value = std::getenv("LANTERVALE_OFFLINE");
    if (!value) return false;
    std::string_view v(value);
    return v == "1" || v == "true" || v == "yes" || v == "on";
}
} // namespace

bool Network::SwitchedOffline() {
    if (g_override) return *g_override;
    return Application::Options().Has("offline") || EnvironmentSaysOffline();
}

void Network::SetOffline(std::optional<bool> offline) {
    g_override = offline;
}

NetworkReachability Network::Reachability() {
    if (SwitchedOffline()) return NetworkReachability::NotReachable;
    switch (DeviceFacts::Current().Reachability()) {
    case 1:
        return NetworkReachability::ReachableViaCarrierDataNetwork;
    case 2:
        return NetworkReachability::ReachableViaLocalAreaNetwork;
    // Codes other than 1 and 2 count as unreachable.
    default:
        return NetworkReachability::NotReachable;
    }
}

} // namespace Engine
