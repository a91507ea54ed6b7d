#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace Framework {

// Answers about the device and the build for login, registration, remote calls and a few panels.
// This build is the Android build: the platform answers are fixed for it; the device facts come from
// the platform layer.
class DeviceHelper {
public:
    static constexpr const char* ANDROID = "android";
    static constexpr const char* IOS = "ios";
    static constexpr const char* TestDeviceKey = "TestDevice";

    enum class NetworkStatus { Unknown = 0, NoNetwork = 1, Cellular = 2, Wifi = 3 };
    enum class ADDRESSFAM { IPv4 = 0, IPv6 = 1 };

    // The "TestDevice" preference when it is set and, trimmed, is not "null" (as stored, untrimmed);
    // otherwise the platform's identifier.
    static std::string GetDeviceId();
    static bool IsAndroid() { return GetPlatformString() == ANDROID; }
    static bool IsIOS() { return GetPlatformString() == IOS; }
    static std::string GetPlatformString() { return ANDROID; }
    static std::string GetAppVersion();
    static int GetAppVersionCode();
    static int64_t GetTotalMemory();
    static std::string GetDeviceModel();
    // The system language's name (a language, despite the name).
    static std::string GetRegion();
    static std::string GetCountry();
    static std::string GetOSName();
    static std::string GetOSVersion();
    static std::string GetCPU();
    // "UNKNOWN" when the time zone cannot be told.
    static std::string GetTimezone();
    static std::string GetResolution();
    static NetworkStatus GetNetworkStatus();
    static const char* NetworkStatusName(NetworkStatus status);
    // The last matching address of the last interface that has one; empty when none matches; none
    // for IPv6 on a system without it.
    static std::optional<std::string> GetIP(ADDRESSFAM Addfam);
};

} // namespace Framework
