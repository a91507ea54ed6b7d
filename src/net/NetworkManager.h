#pragma once
#include "src/app/D_MonoSingleton.h"

// A coarse network status for the rest of the game, refreshed from the platform's reachability
// about once a second while the component exists.
class NetworkManager : public D_MonoSingleton<NetworkManager> {
public:
    enum class NetworkStatus { OFFLINE = 0, WIFI = 1, CARRIER_NETWORK = 2 };

    bool HasNetwork() const { return networkStatus != NetworkStatus::OFFLINE; }
    void CheckNetwork();
    void HeartBeat() {}
    NetworkStatus Status() const { return networkStatus; }

protected:
    void Update() override;

private:
    NetworkStatus networkStatus = NetworkStatus::WIFI;
    float networkTimer = 0;
    float heartBeatTimer = 0;
};
