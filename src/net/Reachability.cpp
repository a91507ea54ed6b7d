/*
 * Decides whether requests may go out, asking the settings first, then the kept answer, and the
 * platform last.
 */
#include "src/net/Reachability.h"

#include "engine/core/Time.h"
#include "src/app/DeviceHelper.h"
#include "src/app/GameConfig.h"

namespace Net {
namespace {

bool g_known = false;
double g_askedAt = 0;

} // namespace

bool Reachability::Reachable() {
    const GameConfig* config = GameConfig::TryInst();
    if (!config || !config->NetEnable) return false;
    const double now = Engine::Time::RealtimeSinceStartup();
    // An answer from 10.0 s serves until just before 11.0 s. A clock reading earlier than the kept
    // time also leads to a new question.
    if (g_known && now >= g_askedAt && now - g_askedAt < KeepSeconds) return true;
    using Status = Framework::DeviceHelper::NetworkStatus;
    const Status status = Framework::DeviceHelper::GetNetworkStatus();
    // An offline result leaves this false, so it is never reused.
    g_known = status == Status::Cellular || status == Status::Wifi;
    g_askedAt = now;
    return g_known;
}

void Reachability::Forget() {
    g_known = false;
}

} // namespace Net
