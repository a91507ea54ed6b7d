#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// One address of a network interface.
struct NetworkAddress {
    enum class Family { IPv4, IPv6 };
    Family family = Family::IPv4;
    std::string text;
};

// One network interface as the system lists it, with its unicast addresses in order.
struct NetworkInterface {
    std::string name;
    bool up = false;
    bool loopback = false;
    std::vector<NetworkAddress> addresses;
};

// Facts about the device the game runs on. The desktop answers from the system (Linux: /proc, /sys,
// /etc/os-release, the locale, getifaddrs); tests put a fixed set in its place.
class DeviceFacts {
public:
    // Where the answers come from.
    class Source {
    public:
        virtual ~Source() = default;
        // A stable identifier of this installation: made once from the system's random source and kept
        // in the preference store.
        virtual std::string UniqueIdentifier();
        virtual std::string Model();
        virtual int64_t TotalMemoryMB();
        virtual std::string OperatingSystem();
        virtual std::string ProcessorType();
        // The locale's language as one of the 43 system-language names ("English", "ChineseSimplified",
        // ..., "Unknown").
        virtual std::string SystemLanguage();
        // Two upper-case letters of the locale's region ("US"); empty when the locale names none.
        virtual std::string RegionCode();
        // The standard name of the local time zone ("Europe/Berlin"); throws std::runtime_error when
        // the system does not tell it.
        virtual std::string TimeZoneName();
        // 0 not reachable, 1 carrier data network, 2 local area network.
        virtual int Reachability();
        virtual std::vector<NetworkInterface> Interfaces();
        virtual bool SupportsIPv6();
        virtual std::string EngineVersion();
        // Width, height and refresh rate in the platform's text form ("1280 x 720 @ 60Hz").
        virtual std::string Resolution();
    };

    static Source& Current();
    // Replaces the source (tests); null goes back to the system's.
    static void SetSource(std::unique_ptr<Source> source);

    // The preference key of the kept identifier.
    static constexpr const char* IdentifierKey = "DeviceUniqueIdentifier";
    // The 43 system-language names in the platform's order.
    static const std::vector<std::string>& LanguageNames();
    // The name for a POSIX locale text ("zh_CN.UTF-8" -> "ChineseSimplified"); "Unknown" when none fits.
    static std::string LanguageOfLocale(const std::string& locale);
    // The region of a POSIX locale text ("en_GB.UTF-8" -> "GB"); empty when it names none.
    static std::string RegionOfLocale(const std::string& locale);
};

} // namespace Engine
