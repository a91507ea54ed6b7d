/*
 * Checks how GameConfig loads its settings asset and how stored preferences and launch options
 * change what it reports. The loaded instance, the builtin folder and the screen size source are
 * static state, so the fixture resets them around each test. Tests then either read the shipped
 * asset, install a hand-made instance, or point the builtin folder at a temporary one. The folder
 * has to be set before the first access, because that access loads the asset and the result is
 * kept.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "PrefsFixture.h"
#include "engine/core/Log.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "support/TempFolder.h"
#include "src/app/GameConfig.h"

namespace {

using ServerType = GameConfig::ServerType;

class GameConfigTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameConfig::internal_Reset();
        // Reads the settings from the source tree, so the expected values below are the ones in
        // the shipped asset.
        Engine::Paths::SetBuiltinFolder(std::string(LV_SOURCE_DIR) + "/content/builtin");
    }
    void TearDown() override {
        GameConfig::internal_Reset();
        // The source may be a lambda that captures a test's locals by reference, so it must not
        // stay installed after the test ends.
        GameConfig::SetScreenSizeSource(nullptr);
        Engine::Paths::SetBuiltinFolder(std::nullopt);
    }
    ScopedPrefs prefs;
};

TEST_F(GameConfigTest, ShippedSettingsSelectTheLocalBackend) {
    GameConfig& config = GameConfig::Inst();
    EXPECT_EQ(config._serverType, ServerType::Local);
    EXPECT_EQ(config.serverType(), 2);
    EXPECT_EQ(GameConfig::ServerUrl(), "http://127.0.0.1:18088/");
    EXPECT_EQ(&GameConfig::Inst(), &config) << "loaded once";
    EXPECT_TRUE(std::filesystem::exists(std::string(LV_RUNTIME_DIR) + "/builtin/Settings/GameConfig.json"))
        << "the build ships the settings next to the executable";
}

TEST_F(GameConfigTest, ServerUrlFollowsTheServerKindAndEndsWithOneSlash) {
    struct Case {
        std::optional<int> pref;
        ServerType asset;
        const char* want;
    } cases[] = {
        {std::nullopt, ServerType::Qa, "https://qa.test/briselqa/"},
        {2, ServerType::Qa, "http://127.0.0.1:18088/"},
        {std::nullopt, ServerType::Local, "http://127.0.0.1:18088/"},
        {0, ServerType::Local, "https://prod.test/brisel/"},
        {3, ServerType::Qa, "https://prod.test/brisel/"},
        {1, ServerType::Prod, "https://qa.test/briselqa/"},
    };
    for (const auto& c : cases) {
        auto config = std::make_unique<GameConfig>();
        config->QaServer = "https://qa.test/briselqa";    // no trailing slash: one is added
        config->ProdServer = "https://prod.test/brisel/"; // already has one: kept as it is
        config->LocalServer = "http://127.0.0.1:18088/";
        config->_serverType = c.asset;
        GameConfig::internal_SetInstance(std::move(config));
        // Preferences outlast the replaced instance, so without this a row with no preference
        // would still see the number stored by the row before it.
        Engine::PlayerPrefs::DeleteKey(GameConfig::ServerTypeKey);
        if (c.pref) Engine::PlayerPrefs::SetInt(GameConfig::ServerTypeKey, *c.pref);
        EXPECT_EQ(GameConfig::ServerUrl(), c.want) << "pref " << c.pref.value_or(-1);
    }
}

TEST_F(GameConfigTest, ServerTypeKeyHoldingTextIsIgnoredAndWritingStoresBoth) {
    GameConfig& config = GameConfig::Inst();
    Engine::PlayerPrefs::SetString(GameConfig::ServerTypeKey, "1");
    // The stored text "1" is not converted to a number, otherwise this would be 1. The asset's
    // value 2 still applies.
    EXPECT_EQ(config.serverType(), 2);
    config.SetServerType(ServerType::Qa);
    EXPECT_EQ(Engine::PlayerPrefs::GetInt(GameConfig::ServerTypeKey), 1);
    EXPECT_EQ(config._serverType, ServerType::Qa);
}

TEST_F(GameConfigTest, ServerFlagOverridesTheAddressAndOnlyHttpIsTaken) {
    const char* good[] = {"lantervale", "--server", "http://127.0.0.1:40123"};
    GameConfig::Inst().ApplyLaunchOptions(Engine::LaunchOptions::Parse(3, good));
    EXPECT_EQ(GameConfig::ServerUrl(), "http://127.0.0.1:40123/");

    // Drops the instance that took the address from the first half; otherwise that address would
    // still be in force below.
    GameConfig::internal_Reset();
    Engine::LogCapture log;
    const char* bad[] = {"lantervale", "--server", "file:///etc/passwd"};
    GameConfig::Inst().ApplyLaunchOptions(Engine::LaunchOptions::Parse(3, bad));
    // A refused address leaves the configured local one in place and costs one error line.
    EXPECT_EQ(GameConfig::ServerUrl(), "http://127.0.0.1:18088/");
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

TEST_F(GameConfigTest, TabletTestIsAnAspectBelowThreeToTwo) {
    struct Case {
        float w, h;
        // 2048 by 1536 is about 1.33 and counts as a tablet. 1500 by 1000 is exactly 1.5 and does
        // not, which fixes the comparison as strictly below.
        bool tablet;
    } cases[] = {{1920, 1080, false}, {2048, 1536, true}, {1500, 1000, false}, {1280, 720, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameConfig::IsIpad(c.w, c.h), c.tablet) << c.w << "x" << c.h;
        GameConfig::SetScreenSizeSource([&] { return Engine::Vector2{c.w, c.h}; });
        EXPECT_EQ(GameConfig::IsIpad(), c.tablet);
    }
    GameConfig::SetScreenSizeSource([] { return Engine::Vector2{2048, 1536}; });
    // The scale is the screen width over the given width, 2048 / 1024 = 2, and z stays at 1.
    EXPECT_FLOAT_EQ(GameConfig::GetImageScale(1024).x, 2.0f);
    EXPECT_FLOAT_EQ(GameConfig::GetImageScale(1024).z, 1.0f);
}

TEST_F(GameConfigTest, CameraSizesAreCachedUnderTheirOwnKeys) {
    EXPECT_FLOAT_EQ(GameConfig::defaultCameraSize(), 30.0f);
    EXPECT_FLOAT_EQ(GameConfig::aimCameraSize(), 10.0f);
    GameConfig::SetAimCameraSize(12.0f);
    // Neither reading the default size nor writing the aim size may create this key.
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(GameConfig::defaultCameraSizeKey));
    GameConfig::SetDefaultCameraSize(25.0f);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat(GameConfig::aimCameraSizeKey), 12.0f);
    EXPECT_FLOAT_EQ(Engine::PlayerPrefs::GetFloat(GameConfig::defaultCameraSizeKey), 25.0f);
}

TEST_F(GameConfigTest, MissingAssetFailsAtFirstAccessAndIsReportedOnce) {
    TestSupport::TempFolder empty;
    Engine::Paths::SetBuiltinFolder(empty.Path().string());
    Engine::LogCapture log;
    // The first access fails and writes the error. The two calls after it throw without adding
    // another line, so the count stays at 1.
    EXPECT_EQ(GameConfig::TryInst(), nullptr);
    EXPECT_THROW(GameConfig::Inst(), std::runtime_error);
    EXPECT_THROW(GameConfig::ServerUrl(), std::runtime_error);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

TEST_F(GameConfigTest, MemberOfTheWrongTypeKeepsItsDefault) {
    TestSupport::TempFolder folder;
    std::filesystem::create_directories(folder / "Settings");
    // The server type is given as text where a number is expected. DebugEnable comes after it,
    // which shows that one bad member does not stop the rest from loading.
    std::ofstream(folder / "Settings/GameConfig.json") << R"({"_serverType": "Local", "DebugEnable": true})";
    Engine::Paths::SetBuiltinFolder(folder.Path().string());
    Engine::LogCapture log;
    GameConfig& config = GameConfig::Inst();
    EXPECT_TRUE(config.DebugEnable);
    // Qa is the value a GameConfig starts with, not something read from the file.
    EXPECT_EQ(config._serverType, ServerType::Qa);
    EXPECT_TRUE(log.Contains("_serverType"));
}

} // namespace
