/*
 * Runs DebugTools::Configure over combinations of stored setting and command line, reads the
 * decision back from GameConfig, and checks what InitDebugCanvas then leaves in place. The order
 * is setting, Configure, InitDebugCanvas, because Configure writes its decision into the same
 * DebugEnable field that held the setting. A separate test covers a stored preference flag against
 * a memory store.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/LaunchOptions.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/DebugConsole.h"
#include "src/app/GameConfig.h"
#include "src/debug/DebugTools.h"
#include "src/storage/CacheTool.h"

// When a run has the debug tools: the command line, the built-in settings and the build decide.
namespace {

// The program name takes the first slot, as in the argv of main. The list is taken by value, so
// the insertion leaves the caller's case table unchanged.
Engine::LaunchOptions Options(std::vector<const char*> args) {
    args.insert(args.begin(), "lantervale");
    return Engine::LaunchOptions::Parse(static_cast<int>(args.size()), args.data());
}

class DebugToolsTest : public ::testing::Test {
protected:
    // A new GameConfig for each test keeps a DebugEnable written by one from reaching the next.
    void SetUp() override { GameConfig::internal_SetInstance(std::make_unique<GameConfig>()); }
    void TearDown() override { GameConfig::internal_Reset(); }
    Engine::Runtime rt;
    Engine::LogCapture log;
};

TEST_F(DebugToolsTest, DebugIsOnWithTheFlagOrWithTheSettingsInADebugBuild) {
    struct Case {
        bool settings;
        std::vector<const char*> args;
        bool on;
    };
    // The row with the setting alone expects whatever BuildHasConsole returns, so the table holds
    // in both kinds of build. The flag alone turns debug on in either.
    const Case cases[] = {
        {false, {}, false},
        {true, {}, DebugTools::BuildHasConsole()},
        {false, {"--debug"}, true},
        {true, {"--debug"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "settings " << c.settings << ", " << c.args.size() << " flag(s)");
        // Written again on every pass, since the previous Configure has replaced it: the third row
        // starts from false and leaves true.
        GameConfig::Inst().DebugEnable = c.settings;
        DebugTools::Configure(Options(c.args));
        EXPECT_EQ(GameConfig::Inst().DebugEnable, c.on);
    }
}

TEST_F(DebugToolsTest, WithDebugOffThereIsNoConsoleAndTheScriptedLinesAreIgnoredWithOneWarning) {
    DebugTools::Configure(Options({"--debug-exec", "Coin=5"}));
    EXPECT_EQ(log.Count(Engine::LogType::Warning), 1);
    EXPECT_TRUE(log.Contains("--debug-exec needs a debug run"));
    DebugTools::InitDebugCanvas();
    EXPECT_EQ(Engine::DebugConsole::Current(), nullptr);
}

TEST_F(DebugToolsTest, ADebugRunHasTheConsoleWithTheOptionsAndTheTestTools) {
    // The flag switches debug on even where the console is not built in, so the console needs this
    // check of its own.
    if (!DebugTools::BuildHasConsole()) GTEST_SKIP() << "built without the debug console";
    DebugTools::Configure(Options({"--debug"}));
    DebugTools::InitDebugCanvas();
    Engine::DebugConsole* console = Engine::DebugConsole::Current();
    ASSERT_NE(console, nullptr);
    for (const char* name :
         {"Args1", "Args2", "ClearCache", "ResetGameData", "Level", "Coin", "Energy", "Star",
          "AddInfiniteLife", "giveContinueWinBonus", "TimeScale", "ShowGrandRewardPanel", "ShowBoxItem",
          "DoStarFly", "StartStory", "UIAnimTest", "TestUI", "ShootScene", "DebugCanvas"})
        EXPECT_NE(console->Find(name), nullptr) << name;
}

TEST(CacheToolFlag, OnlyAPositiveStoredIntegerReadsTrue) {
    // SetStore hands back the store it replaces; it is kept and returned at the end so that later
    // tests find the one they had.
    auto previous = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing.
        void (*store)();
        bool on;
    };
    // Both the type and the sign count: the text "1" and the decimal 2.0 read false although their
    // values are positive, and so does the integer -1.
    const Case cases[] = {
        {"missing", [] {}, false},
        {"0", [] { Engine::PlayerPrefs::SetInt(CacheTool::kResetWhenStartKey, 0); }, false},
        {"3", [] { Engine::PlayerPrefs::SetInt(CacheTool::kResetWhenStartKey, 3); }, true},
        {"-1", [] { Engine::PlayerPrefs::SetInt(CacheTool::kResetWhenStartKey, -1); }, false},
        {"text 1", [] { Engine::PlayerPrefs::SetString(CacheTool::kResetWhenStartKey, "1"); }, false},
        {"decimal 2", [] { Engine::PlayerPrefs::SetFloat(CacheTool::kResetWhenStartKey, 2.0f); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::PlayerPrefs::DeleteAll();
        c.store();
        EXPECT_EQ(CacheTool::ResetWhenStart(), c.on);
    }
    Engine::PlayerPrefs::SetStore(std::move(previous));
}

} // namespace
