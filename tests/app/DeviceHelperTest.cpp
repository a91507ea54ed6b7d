/*
 * Checks DeviceHelper and DeviceInfo against a fake source of device facts, then the locale
 * parsing and identifier of the engine's own DeviceFacts. The fixture installs the fake, a
 * GameConfig with known versions and a cleared DeviceInfo before each test, and takes them out
 * again afterwards. Tests change the fake through the facts pointer and read the result through
 * the static helpers.
 */
#include <gtest/gtest.h>

#include "engine/io/Json.h"
#include <stdexcept>

#include "PrefsFixture.h"
#include "engine/core/Runtime.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/DeviceFacts.h"
#include "src/app/DeviceHelper.h"
#include "src/app/DeviceInfo.h"
#include "src/app/GameConfig.h"

namespace {

using Framework::DeviceHelper;

// Fixed device facts.
class FakeFacts : public Engine::DeviceFacts::Source {
public:
    std::vector<Engine::NetworkInterface> interfaces;
    bool ipv6 = true;
    bool knowsZone = true;
    int reach = 2;
    std::string UniqueIdentifier() override { return "platform-id"; }
    std::vector<Engine::NetworkInterface> Interfaces() override { return interfaces; }
    bool SupportsIPv6() override { return ipv6; }
    int Reachability() override { return reach; }
    std::string TimeZoneName() override {
        // Stands for a platform that cannot name its zone; the failure is an exception and not an
        // empty name.
        if (!knowsZone) throw std::runtime_error("no zone");
        return "Europe/Lisbon";
    }
    std::string RegionCode() override { return "PT"; }
    std::string SystemLanguage() override { return "Portuguese"; }
};

class DeviceHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto f = std::make_unique<FakeFacts>();
        // The raw pointer is taken before ownership moves to DeviceFacts. It can be used until
        // TearDown replaces the source, which ends the fake's life.
        facts = f.get();
        Engine::DeviceFacts::SetSource(std::move(f));
        auto config = std::make_unique<GameConfig>();
        config->AppVersion = "1.4.2";
        config->BuildNumber = 42;
        GameConfig::internal_SetInstance(std::move(config));
        // The device record is built at first access and then kept, so one made by an earlier test
        // has to go for this test's fake and versions to be seen.
        Framework::DeviceInfo::internal_Reset();
    }
    void TearDown() override {
        Engine::DeviceFacts::SetSource(nullptr);
        GameConfig::internal_Reset();
        Framework::DeviceInfo::internal_Reset();
    }
    ScopedPrefs prefs;
    FakeFacts* facts = nullptr;
};

TEST_F(DeviceHelperTest, TheTestDeviceOverrideWinsUnlessItSaysNull) {
    const struct {
        const char* stored; // null: absent
        const char* id;
    } cases[] = {
        {nullptr, "platform-id"},     {"", "platform-id"},    {"null", "platform-id"},
        {"  null \t", "platform-id"}, {" dev-7 ", " dev-7 "}, {"nullish", "nullish"},
    };
    // An empty value, "null" and "null" with blanks around it count as no override. Trimming
    // serves only that test: " dev-7 " comes back with its blanks, and "nullish" is an ordinary
    // identifier.
    for (const auto& c : cases) {
        // Clears the value of the previous case, which is what makes the null row mean an absent
        // key.
        Engine::PlayerPrefs::DeleteAll();
        if (c.stored) Engine::PlayerPrefs::SetString(DeviceHelper::TestDeviceKey, c.stored);
        EXPECT_EQ(DeviceHelper::GetDeviceId(), c.id) << (c.stored ? c.stored : "(absent)");
    }
}

TEST_F(DeviceHelperTest, TheBuildIsAndroidAndTellsItsVersions) {
    EXPECT_TRUE(DeviceHelper::IsAndroid());
    EXPECT_FALSE(DeviceHelper::IsIOS());
    EXPECT_EQ(DeviceHelper::GetPlatformString(), "android");
    EXPECT_EQ(DeviceHelper::GetAppVersion(), "1.4.2");
    EXPECT_EQ(DeviceHelper::GetAppVersionCode(), 42);
    // GetRegion answers with the system language, while GetCountry answers with the region code.
    EXPECT_EQ(DeviceHelper::GetRegion(), "Portuguese");
    EXPECT_EQ(DeviceHelper::GetCountry(), "PT");
    EXPECT_EQ(DeviceHelper::GetOSName(), DeviceHelper::GetOSVersion());
}

TEST_F(DeviceHelperTest, AddressesComeFromTheLastInterfaceThatHasOne) {
    using F = Engine::NetworkAddress::Family;
    facts->interfaces = {
        {"lo", true, true, {{F::IPv4, "127.0.0.1"}, {F::IPv6, "::1"}}},
        {"eth0", true, false, {{F::IPv4, "192.168.1.20"}, {F::IPv6, "fe80::1"}}},
        {"wlan0", true, false, {{F::IPv4, "10.0.0.7"}}},
        {"tun0", true, false, {}},
    };
    // The search does not stop at the first hit: wlan0 replaces the IPv4 addresses of lo and eth0,
    // and tun0, having none, leaves that result alone. For IPv6 wlan0 has nothing to offer, so the
    // one from eth0 stands.
    EXPECT_EQ(DeviceHelper::GetIP(DeviceHelper::ADDRESSFAM::IPv4), "10.0.0.7");
    EXPECT_EQ(DeviceHelper::GetIP(DeviceHelper::ADDRESSFAM::IPv6), "fe80::1");
    facts->ipv6 = false;
    // Two different kinds of nothing: no IPv6 support gives nullopt, while a supported family
    // without any interface gives an empty string.
    EXPECT_EQ(DeviceHelper::GetIP(DeviceHelper::ADDRESSFAM::IPv6), std::nullopt);
    facts->interfaces.clear();
    EXPECT_EQ(DeviceHelper::GetIP(DeviceHelper::ADDRESSFAM::IPv4), "");
}

TEST_F(DeviceHelperTest, ReachabilityMapsToTheNetworkStatus) {
    // The value 7 lies outside the known range 0 to 2 and covers the fallback.
    const std::pair<int, DeviceHelper::NetworkStatus> cases[] = {{0, DeviceHelper::NetworkStatus::NoNetwork},
                                                                 {1, DeviceHelper::NetworkStatus::Cellular},
                                                                 {2, DeviceHelper::NetworkStatus::Wifi},
                                                                 {7, DeviceHelper::NetworkStatus::Unknown}};
    for (auto [reach, status] : cases) {
        facts->reach = reach;
        EXPECT_EQ(DeviceHelper::GetNetworkStatus(), status) << reach;
    }
}

TEST_F(DeviceHelperTest, AnUnknownTimeZoneReadsUnknown) {
    EXPECT_EQ(DeviceHelper::GetTimezone(), "Europe/Lisbon");
    facts->knowsZone = false;
    EXPECT_EQ(DeviceHelper::GetTimezone(), "UNKNOWN");
}

TEST_F(DeviceHelperTest, TheDeviceRecordIsMadeOnceAndWrittenInOrder) {
    Engine::Runtime rt;
    const Framework::DeviceInfo& info = Framework::DeviceInfo::deviceInfo();
    // Equal addresses show that both calls return the same stored record and not two equal ones.
    EXPECT_EQ(&Framework::DeviceInfo::deviceInfo(), &info);
    EXPECT_EQ(info.deviceId, "platform-id");
    EXPECT_EQ(info.appvercode, 42);
    EXPECT_EQ(info.netstatus, "Wifi");
    facts->reach = 0;
    EXPECT_EQ(Framework::DeviceInfo::deviceInfo().netstatus, "Wifi"); // the moment of first access
    auto j = Engine::Json::parse(info.ToString());
    std::vector<std::string> keys;
    // The expected order is not alphabetical, so this holds only because the parsed object
    // iterates in the order the text was written.
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"appname", "packagename", "appvercode", "appver", "deviceId",
                                              "devicecountry", "timestamp", "netstatus", "syslanguage",
                                              "sysver", "devicemodel", "timezone", "enginesdkver"}));
    // The key is written even though the name has no value: it appears as a JSON null and is not
    // left out.
    EXPECT_TRUE(j["appname"].is_null());
    EXPECT_EQ(j["devicecountry"], "PT");
}

TEST(DeviceFactsTest, LocalesGiveLanguageAndRegion) {
    const struct {
        const char* locale;
        const char* language;
        const char* region;
    } cases[] = {
        {"en_US.UTF-8", "English", "US"},
        {"zh_CN.UTF-8", "ChineseSimplified", "CN"},
        {"zh_TW.UTF-8", "ChineseTraditional", "TW"},
        {"de_DE@euro", "German", "DE"},
        {"pt_BR", "Portuguese", "BR"},
        {"C", "Unknown", ""},
        {"", "Unknown", ""},
        {"nb_NO.UTF-8", "Norwegian", "NO"},
    };
    // The rows cover the parts of a locale name: the encoding after the dot and the modifier after
    // the @ are cut off, zh is split into two languages by its region, and nb reads as Norwegian.
    // "C" and an empty name give "Unknown" with an empty region.
    for (const auto& c : cases) {
        EXPECT_EQ(Engine::DeviceFacts::LanguageOfLocale(c.locale), c.language) << c.locale;
        EXPECT_EQ(Engine::DeviceFacts::RegionOfLocale(c.locale), c.region) << c.locale;
    }
    EXPECT_EQ(Engine::DeviceFacts::LanguageNames().size(), 43u);
}

TEST(DeviceFactsTest, TheDesktopIdentifierIsMadeOnceAndKept) {
    ScopedPrefs prefs;
    // The base class is used directly, so its own answers are tested and not those of FakeFacts.
    Engine::DeviceFacts::Source desktop;
    const std::string first = desktop.UniqueIdentifier();
    EXPECT_EQ(first.size(), 32u);
    EXPECT_EQ(desktop.UniqueIdentifier(), first);
    EXPECT_EQ(Engine::PlayerPrefs::GetString(Engine::DeviceFacts::IdentifierKey), first);
    Engine::PlayerPrefs::DeleteAll();
    // The identifier lives in the preferences alone: once they are wiped, the same object makes a
    // new one and does not repeat the first.
    EXPECT_NE(desktop.UniqueIdentifier(), first);
    // The other facts answer something on any desktop.
    EXPECT_FALSE(desktop.Model().empty());
    EXPECT_FALSE(desktop.OperatingSystem().empty());
    EXPECT_GT(desktop.TotalMemoryMB(), 0);
}

} // namespace
