/*
 * Adds up frame time and, once more than a second has gathered, translates the platform's network
 * status into the game's own. Before the first check the status reads WIFI.
 */
#include "src/net/NetworkManager.h"

#include "engine/core/Time.h"
#include "src/app/DeviceHelper.h"

void NetworkManager::CheckNetwork() {
    using Status = Framework::DeviceHelper::NetworkStatus;
    switch (Framework::DeviceHelper::GetNetworkStatus()) {
    case Status::Cellular:
        networkStatus = NetworkStatus::CARRIER_NETWORK;
        break;
    case Status::Wifi:
        networkStatus = NetworkStatus::WIFI;
        break;
    // Whatever is neither cellular nor Wi-Fi counts as offline.
    default:
        networkStatus = NetworkStatus::OFFLINE;
        break;
    }
}

void NetworkManager::Update() {
    networkTimer += Engine::Time::DeltaTime();
    if (networkTimer > 1.0f) {
        networkTimer = 0;
        CheckNetwork();
    }
    heartBeatTimer += Engine::Time::DeltaTime();
    if (heartBeatTimer > 30.0f) heartBeatTimer = 0;
}
