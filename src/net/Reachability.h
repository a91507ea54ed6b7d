#pragma once

namespace Net {

// Whether the platform reports the network as reachable (carrier data or a local network) and the
// settings let the game use it. Asking the platform lists the device's interfaces, which costs more
// than a gateway call's own work, so a reachable answer is kept for a second of run time; an
// unreachable one is asked again each time, so coming back online is seen at once.
class Reachability {
public:
    static bool Reachable();
    // Asks the platform again on the next call (tests that switch the network).
    static void Forget();

    static constexpr double KeepSeconds = 1.0;
};

} // namespace Net
