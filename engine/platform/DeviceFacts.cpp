#include "engine/platform/DeviceFacts.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

#include "engine/io/PlayerPrefs.h"
#include "engine/io/SecureRandom.h"
#include "engine/net/Network.h"
#include "engine/render/Screen.h"

namespace Engine {
namespace {

std::unique_ptr<DeviceFacts::Source>& Slot() {
    static std::unique_ptr<DeviceFacts::Source> source;
    return source;
}

std::string Trim(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.pop_back();
    size_t start = 0;
    while (start < s.size() && std::isspace(static_cast<unsigned char>(s[start])))
        ++start;
    return s.substr(start);
}

std::string FirstLine(const std::string& file) {
    std::ifstream in(file);
    std::string line;
    if (in) std::getline(in, line);
    return Trim(line);
}

// The value of the first "key: value" (or key=value) line of a system text file.
std::string Field(const std::string& file, const std::string& key, char separator) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) != 0) continue;
        size_t at = line.find(separator, key.size());
        if (at == std::string::npos) continue;
        std::string value = Trim(line.substr(at + 1));
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

// The locale that decides messages, as POSIX looks it up.
std::string Locale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return {};
}

} // namespace

DeviceFacts::Source& DeviceFacts::Current() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<Source>();
    return *slot;
}

void DeviceFacts::SetSource(std::unique_ptr<Source> source) {
    Slot() = std::move(source);
}

const std::vector<std::string>& DeviceFacts::LanguageNames() {
    static const std::vector<std::string> names{"Afrikaans",
                                                "Arabic",
                                                "Basque",
                                                "Belarusian",
                                                "Bulgarian",
                                                "Catalan",
                                                "Chinese",
                                                "Czech",
                                                "Danish",
                                                "Dutch",
                                                "English",
                                                "Estonian",
                                                "Faroese",
                                                "Finnish",
                                                "French",
                                                "German",
                                                "Greek",
                                                "Hebrew",
                                                "Hungarian",
                                                "Icelandic",
                                                "Indonesian",
                                                "Italian",
                                                "Japanese",
                                                "Korean",
                                                "Latvian",
                                                "Lithuanian",
                                                "Norwegian",
                                                "Polish",
                                                "Portuguese",
                                                "Romanian",
                                                "Russian",
                                                "SerboCroatian",
                                                "Slovak",
                                                "Slovenian",
                                                "Spanish",
                                                "Swedish",
                                                "Thai",
                                                "Turkish",
                                                "Ukrainian",
                                                "Vietnamese",
                                                "ChineseSimplified",
                                                "ChineseTraditional",
                                                "Unknown"};
    return names;
}

std::string DeviceFacts::LanguageOfLocale(const std::string& locale) {
    static const std::map<std::string, std::string> byCode{
        {"af", "Afrikaans"},     {"ar", "Arabic"},        {"eu", "Basque"},        {"be", "Belarusian"},
        {"bg", "Bulgarian"},     {"ca", "Catalan"},       {"cs", "Czech"},         {"da", "Danish"},
        {"nl", "Dutch"},         {"en", "English"},       {"et", "Estonian"},      {"fo", "Faroese"},
        {"fi", "Finnish"},       {"fr", "French"},        {"de", "German"},        {"el", "Greek"},
        {"he", "Hebrew"},        {"hu", "Hungarian"},     {"is", "Icelandic"},     {"id", "Indonesian"},
        {"it", "Italian"},       {"ja", "Japanese"},      {"ko", "Korean"},        {"lv", "Latvian"},
        {"lt", "Lithuanian"},    {"nb", "Norwegian"},     {"nn", "Norwegian"},     {"no", "Norwegian"},
        {"pl", "Polish"},        {"pt", "Portuguese"},    {"ro", "Romanian"},      {"ru", "Russian"},
        {"sh", "SerboCroatian"}, {"hr", "SerboCroatian"}, {"sr", "SerboCroatian"}, {"sk", "Slovak"},
        {"sl", "Slovenian"},     {"es", "Spanish"},       {"sv", "Swedish"},       {"th", "Thai"},
        {"tr", "Turkish"},       {"uk", "Ukrainian"},     {"vi", "Vietnamese"}};
    std::string lang = locale.substr(0, locale.find_first_of("_.@"));
    std::transform(lang.begin(), lang.end(), lang.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lang == "zh") {
        const std::string region = RegionOfLocale(locale);
        const bool traditional =
            region == "TW" || region == "HK" || region == "MO" || locale.find("Hant") != std::string::npos;
        return traditional ? "ChineseTraditional" : "ChineseSimplified";
    }
    auto it = byCode.find(lang);
    return it == byCode.end() ? "Unknown" : it->second;
}

std::string DeviceFacts::RegionOfLocale(const std::string& locale) {
    size_t underscore = locale.find('_');
    if (underscore == std::string::npos) return {};
    std::string region =
        locale.substr(underscore + 1, locale.find_first_of(".@", underscore) - underscore - 1);
    if (region.size() != 2 || !std::isalpha(static_cast<unsigned char>(region[0])) ||
        !std::isalpha(static_cast<unsigned char>(region[1])))
        return {};
    std::transform(region.begin(), region.end(), region.begin(),
                   [](unsigned char c) { return std::toupper(c); });
    return region;
}

std::string DeviceFacts::Source::UniqueIdentifier() {
    std::string id = PlayerPrefs::GetString(IdentifierKey);
    if (!id.empty()) return id;
    Bytes bytes = SecureRandom::Generate(16);
    static const char* hex = "0123456789abcdef";
    for (uint8_t b : bytes) {
        id += hex[b >> 4];
        id += hex[b & 15];
    }
    PlayerPrefs::SetString(IdentifierKey, id);
    PlayerPrefs::Save();
    return id;
}

std::string DeviceFacts::Source::Model() {
    const std::string vendor = FirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    const std::string product = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    std::string model = Trim(vendor + " " + product);
    return model.empty() ? "Linux desktop" : model;
}

int64_t DeviceFacts::Source::TotalMemoryMB() {
    struct sysinfo info {};
    if (sysinfo(&info) != 0) return 0;
    return static_cast<int64_t>(info.totalram) * info.mem_unit / (1024 * 1024);
}

std::string DeviceFacts::Source::OperatingSystem() {
    std::string name = Field("/etc/os-release", "PRETTY_NAME", '=');
    struct utsname u {};
    std::string kernel;
    if (uname(&u) == 0) kernel = std::string(u.sysname) + " " + u.release + " " + u.machine;
    if (name.empty()) return kernel.empty() ? "Linux" : kernel;
    return kernel.empty() ? name : name + " (" + kernel + ")";
}

std::string DeviceFacts::Source::ProcessorType() {
    std::string cpu = Field("/proc/cpuinfo", "model name", ':');
    if (!cpu.empty()) return cpu;
    struct utsname u {};
    return uname(&u) == 0 ? u.machine : "unknown";
}

std::string DeviceFacts::Source::SystemLanguage() {
    return LanguageOfLocale(Locale());
}

std::string DeviceFacts::Source::RegionCode() {
    return RegionOfLocale(Locale());
}

std::string DeviceFacts::Source::TimeZoneName() {
    if (const char* tz = std::getenv("TZ"); tz && *tz) return tz[0] == ':' ? tz + 1 : tz;
    std::string zone = FirstLine("/etc/timezone");
    if (!zone.empty()) return zone;
    std::error_code ec;
    const std::filesystem::path target = std::filesystem::read_symlink("/etc/localtime", ec);
    if (!ec) {
        const std::string t = target.generic_string();
        if (size_t at = t.find("zoneinfo/"); at != std::string::npos) return t.substr(at + 9);
    }
    throw std::runtime_error("the local time zone is not known");
}

std::vector<NetworkInterface> DeviceFacts::Source::Interfaces() {
    std::vector<NetworkInterface> out;
    struct ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return out;
    auto find = [&out](const std::string& name) -> NetworkInterface& {
        for (auto& i : out)
            if (i.name == name) return i;
        out.push_back({name, false, false, {}});
        return out.back();
    };
    for (struct ifaddrs* a = list; a; a = a->ifa_next) {
        if (!a->ifa_name) continue;
        NetworkInterface& iface = find(a->ifa_name);
        iface.up = (a->ifa_flags & IFF_UP) != 0;
        iface.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
        if (!a->ifa_addr) continue;
        char text[INET6_ADDRSTRLEN] = {};
        if (a->ifa_addr->sa_family == AF_INET) {
            auto* in = reinterpret_cast<sockaddr_in*>(a->ifa_addr);
            if (inet_ntop(AF_INET, &in->sin_addr, text, sizeof text))
                iface.addresses.push_back({NetworkAddress::Family::IPv4, text});
        } else if (a->ifa_addr->sa_family == AF_INET6) {
            auto* in6 = reinterpret_cast<sockaddr_in6*>(a->ifa_addr);
            if (inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text))
                iface.addresses.push_back({NetworkAddress::Family::IPv6, text});
        }
    }
    freeifaddrs(list);
    return out;
}

int DeviceFacts::Source::Reachability() {
    // A desktop has no carrier data: an interface that is up, not loopback and has an address counts as
    // the local network. A run switched offline is offline here too.
    if (Network::SwitchedOffline()) return 0;
    for (const NetworkInterface& i : Interfaces())
        if (i.up && !i.loopback && !i.addresses.empty()) return 2;
    return 0;
}

bool DeviceFacts::Source::SupportsIPv6() {
    int fd = socket(AF_INET6, SOCK_DGRAM, 0);
    if (fd < 0) return false;
    close(fd);
    return true;
}

std::string DeviceFacts::Source::EngineVersion() {
    return "Lantervale Engine 0.1";
}

std::string DeviceFacts::Source::Resolution() {
    return std::to_string(Screen::Width()) + " x " + std::to_string(Screen::Height()) + " @ 60Hz";
}

} // namespace Engine
