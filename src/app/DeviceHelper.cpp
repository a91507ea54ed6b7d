#include "src/app/DeviceHelper.h"

#include <exception>

#include "engine/io/PlayerPrefs.h"
#include "engine/platform/DeviceFacts.h"
#include "src/app/GameConfig.h"

namespace Framework {
namespace {
std::string Trimmed(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n\f\v");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n\f\v");
    return s.substr(b, e - b + 1);
}
} // namespace

std::string DeviceHelper::GetDeviceId() {
    const std::string test = Engine::PlayerPrefs::GetString(TestDeviceKey, "");
    if (!test.empty() && Trimmed(test) != "null") return test;
    return Engine::DeviceFacts::Current().UniqueIdentifier();
}

std::string DeviceHelper::GetAppVersion() {
    const GameConfig* config = GameConfig::TryInst();
    return config ? config->AppVersion : std::string();
}

int DeviceHelper::GetAppVersionCode() {
    const GameConfig* config = GameConfig::TryInst();
    return config ? config->BuildNumber : 0;
}

int64_t DeviceHelper::GetTotalMemory() {
    return Engine::DeviceFacts::Current().TotalMemoryMB();
}
std::string DeviceHelper::GetDeviceModel() {
    return Engine::DeviceFacts::Current().Model();
}
std::string DeviceHelper::GetRegion() {
    return Engine::DeviceFacts::Current().SystemLanguage();
}
std::string DeviceHelper::GetCountry() {
    return Engine::DeviceFacts::Current().RegionCode();
}
std::string DeviceHelper::GetOSName() {
    return Engine::DeviceFacts::Current().OperatingSystem();
}
std::string DeviceHelper::GetOSVersion() {
    return Engine::DeviceFacts::Current().OperatingSystem();
}
std::string DeviceHelper::GetCPU() {
    return Engine::DeviceFacts::Current().ProcessorType();
}
std::string DeviceHelper::GetResolution() {
    return Engine::DeviceFacts::Current().Resolution();
}

std::string DeviceHelper::GetTimezone() {
    try {
        return Engine::DeviceFacts::Current().TimeZoneName();
    } catch (const std::exception&) {
        return "UNKNOWN";
    }
}

DeviceHelper::NetworkStatus DeviceHelper::GetNetworkStatus() {
    switch (Engine::DeviceFacts::Current().Reachability()) {
    case 0:
        return NetworkStatus::NoNetwork;
    case 1:
        return NetworkStatus::Cellular;
    case 2:
        return NetworkStatus::Wifi;
    default:
        return NetworkStatus::Unknown;
    }
}

const char* DeviceHelper::NetworkStatusName(NetworkStatus status) {
    switch (status) {
    case NetworkStatus::NoNetwork:
        return "NoNetwork";
    case NetworkStatus::Cellular:
        return "Cellular";
    case NetworkStatus::Wifi:
        return "Wifi";
    default:
        return "Unknown";
    }
}

std::optional<std::string> DeviceHelper::GetIP(ADDRESSFAM Addfam) {
    Engine::DeviceFacts::Source& facts = Engine::DeviceFacts::Current();
    if (Addfam == ADDRESSFAM::IPv6 && !facts.SupportsIPv6()) return std::nullopt;
    const auto wanted = Addfam == ADDRESSFAM::IPv4 ? Engine::NetworkAddress::Family::IPv4
                                                   : Engine::NetworkAddress::Family::IPv6;
    std::string result;
    for (const Engine::NetworkInterface& iface : facts.Interfaces())
        for (const Engine::NetworkAddress& address : iface.addresses)
            if (address.family == wanted) result = address.text;
    return result;
}

} // namespace Framework
