/*
 * Drives the debug options through the console's text lines, with ports that lead to a plain
 * struct instead of the running game. A line such as "Coin=120" goes from Execute to the option's
 * handler, which calls the ports; the struct records what was sent and holds the changed values.
 * The tests then compare that record, the values and the captured log. The ports point into the
 * fixture's game object, so it has to stay in place while the console can still call them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/DebugConsole.h"
#include "src/debug/DebugOptions.h"

// The debug options against a fake backend and player: each change is sent with only its own field
// and then made locally; values that cannot work change nothing.
namespace {

// One recorded resetData call. The cases fill it by position, so the field order must match the
// order of the port's parameters: {0, 9, 0, 0, false, 0} is a level of 9 and nothing else. A zero
// stands in each number that a change leaves alone.
struct Reset {
    int32_t coin = 0, level = 0, life = 0, star = 0;
    bool reset = false;
    int32_t buffLife = 0;
    bool operator==(const Reset&) const = default;
};

// GoogleTest prints a failed comparison through this; it has to be in the same namespace as Reset
// to be found.
std::ostream& operator<<(std::ostream& os, const Reset& r) {
    return os << "{coin " << r.coin << ", level " << r.level << ", life " << r.life << ", star " << r.star
              << ", reset " << r.reset << ", buffLife " << r.buffLife << "}";
}

// Stands in for both the backend and the player. The starting values are what the expected results
// below are worked out from, so changing one here changes those cases too.
struct FakeGame {
    std::vector<Reset> sent;
    int32_t level = 7, coins = 500, lives = 3, stars = 12, levelMax = 50;
    int32_t buffMinutes = 0;
    bool registrationCleared = false, sessionCleared = false, winBonus = true;
    float timeScale = 1.0f;
    std::map<std::string, std::string> texts;
    std::vector<std::string> calls;

    // The lambdas hold `this`, not copies of the values. Assigning a new FakeGame to the same
    // object therefore resets what they see without breaking them, while moving to another object
    // would leave them pointing at the old one.
    DebugOptions::Ports Ports() {
        DebugOptions::Ports p;
        p.resetData = [this](int32_t c, int32_t l, int32_t li, int32_t s, bool r, int32_t b) {
            sent.push_back({c, l, li, s, r, b});
        };
        p.level = [this] { return level; };
        p.coins = [this] { return coins; };
        p.lives = [this] { return lives; };
        p.stars = [this] { return stars; };
        p.levelMax = [this] { return levelMax; };
        p.setLevel = [this](int32_t v) { level = v; };
        // Coins, lives and stars arrive as differences, while resetData gets the wanted total and
        // setLevel the level itself. From 500 coins, "Coin=120" sends 120 and must add -380 here.
        p.addCoins = [this](int32_t d) { coins += d; };
        p.addLives = [this](int32_t d) { lives += d; };
        p.addStars = [this](int32_t d) { stars += d; };
        p.addLifeBuff = [this](int32_t m) { buffMinutes += m; };
        p.clearRegistration = [this] { registrationCleared = true; };
        p.clearSession = [this] { sessionCleared = true; };
        p.resetWhenStart = [] { return false; };
        p.continueWinBonus = [this] { return winBonus; };
        p.setContinueWinBonus = [this](bool on) { winBonus = on; };
        p.timeScale = [this] { return timeScale; };
        p.setTimeScale = [this](float s) { timeScale = s; };
        // A key that was not written yet reads as empty text, because the map lookup creates it.
        p.readText = [this](const char* key) { return texts[key]; };
        p.writeText = [this](const char* key, const std::string& v) { texts[key] = v; };
        // The three share one list, so that a test can check their order and not just that they
        // were called.
        p.stopWriters = [this] { calls.push_back("stop"); };
        p.deleteAll = [this] { calls.push_back("delete"); };
        p.quit = [this] { calls.push_back("quit"); };
        return p;
    }
};

class DebugOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        go = Engine::GameObject::Create("console");
        console = go->AddComponent<Engine::DebugConsole>();
        // The DebugOptions object is gone after this statement, so what it registers must work
        // without it.
        DebugOptions(game.Ports()).Register(*console);
    }
    Engine::Runtime rt;
    Engine::LogCapture log;
    FakeGame game;
    Engine::GameObject* go = nullptr;
    Engine::DebugConsole* console = nullptr;
};

TEST_F(DebugOptionsTest, EachValueIsSentAloneThenMadeLocally) {
    struct Case {
        const char* line;
        Reset sent;
        int32_t level, coins, lives, stars;
    };
    const Case cases[] = {
        {"Level=9", {0, 9, 0, 0, false, 0}, 9, 500, 3, 12},
        {"Level=51", {0, 51, 0, 0, false, 0}, 51, 500, 3, 12}, // one past the last level: all played
        {"Coin=43217", {43217, 0, 0, 0, false, 0}, 7, 43217, 3, 12},
        {"Coin=120", {120, 0, 0, 0, false, 0}, 7, 120, 3, 12}, // below the current count removes the rest
        {"Energy=5", {0, 0, 5, 0, false, 0}, 7, 500, 5, 12},
        {"Star=1", {0, 0, 0, 1, false, 0}, 7, 500, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case starts again from level 7, 500 coins, 3 lives and 12 stars. The options are
        // registered once more on the same console, and the single entry expected in `sent` also
        // shows that a line still runs one handler.
        game = FakeGame{};
        DebugOptions(game.Ports()).Register(*console);
        ASSERT_TRUE(console->Execute(c.line)) << log.Lines().back().text;
        ASSERT_EQ(game.sent.size(), 1u);
        EXPECT_EQ(game.sent[0], c.sent);
        EXPECT_EQ(game.level, c.level);
        EXPECT_EQ(game.coins, c.coins);
        EXPECT_EQ(game.lives, c.lives);
        EXPECT_EQ(game.stars, c.stars);
    }
}

TEST_F(DebugOptionsTest, ValuesThatCannotWorkAreRefusedAndChangeNothing) {
    // The bounds follow from the fake: with 50 levels, 51 is the highest level taken and 52 is
    // refused. Zero is refused for the counts, as it would look like an unchanged field in the
    // message. 99999999999 does not fit in 32 bits, and 1e999 is beyond the range of a float.
    const char* lines[] = {"Level=0",
                           "Level=-3",
                           "Level=52",
                           "Coin=0",
                           "Coin=-1",
                           "Energy=0",
                           "Star=0",
                           "Coin=abc",
                           "Coin=12x",
                           "Coin=99999999999",
                           "Coin",
                           "TimeScale=-0.5",
                           "TimeScale=inf",
                           "TimeScale=nan",
                           "TimeScale=1e999",
                           "TimeScale=fast",
                           "Nothing=1",
                           "ClearCache=1",
                           "",
                           "giveContinueWinBonus=maybe"};
    for (const char* line : lines) {
        SCOPED_TRACE(line);
        // Without this, an error logged for an earlier line would satisfy the count for this one.
        log.Clear();
        EXPECT_FALSE(console->Execute(line));
        EXPECT_GE(log.Count(Engine::LogType::Error), 1);
    }
    EXPECT_TRUE(game.sent.empty());
    EXPECT_EQ(game.level, 7);
    EXPECT_EQ(game.coins, 500);
    EXPECT_EQ(game.lives, 3);
    EXPECT_EQ(game.stars, 12);
    EXPECT_FLOAT_EQ(game.timeScale, 1.0f);
    EXPECT_TRUE(game.calls.empty());
}

TEST_F(DebugOptionsTest, AddInfiniteLifeTakesWholeMinutesFromArgs1) {
    struct Case {
        const char* args1;
        int32_t minutes; // 0: refused, nothing sent
    };
    const Case cases[] = {{"", 0},  {"abc", 0},         {"30", 30}, {"-5", 0},
                          {"0", 0}, {"99999999999", 0}, {"30m", 0}, {" 30", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args1);
        game.sent.clear();
        // addLifeBuff adds up, so minutes left from the case before would spoil the comparison.
        game.buffMinutes = 0;
        log.Clear();
        // Written past the console, so that the blank in " 30" surely reaches the handler.
        game.texts[DebugOptions::Args1Key] = c.args1; // as stored
        // True even when the minutes are refused: the action ran, and the refusal shows in the log
        // and in nothing being sent.
        EXPECT_TRUE(console->Execute("AddInfiniteLife"));
        if (c.minutes == 0) {
            EXPECT_TRUE(game.sent.empty());
            EXPECT_EQ(game.buffMinutes, 0);
            EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
        } else {
            ASSERT_EQ(game.sent.size(), 1u);
            EXPECT_EQ(game.sent[0], (Reset{0, 0, 0, 0, false, c.minutes}));
            EXPECT_EQ(game.buffMinutes, c.minutes);
        }
    }
}

TEST_F(DebugOptionsTest, TheTwoTextOptionsStoreWhatIsWritten) {
    EXPECT_TRUE(console->Execute("Args1=45"));
    EXPECT_TRUE(console->Execute("Args2=some text"));
    EXPECT_EQ(game.texts[DebugOptions::Args1Key], "45");
    EXPECT_EQ(game.texts[DebugOptions::Args2Key], "some text");
    EXPECT_TRUE(console->Execute("AddInfiniteLife"));
    EXPECT_EQ(game.buffMinutes, 45);
}

TEST_F(DebugOptionsTest, ResetGameDataClearsBothRecordsAndSendsAReset) {
    ASSERT_TRUE(console->Execute("ResetGameData=false")); // any write resets
    EXPECT_TRUE(game.registrationCleared);
    EXPECT_TRUE(game.sessionCleared);
    ASSERT_EQ(game.sent.size(), 1u);
    EXPECT_EQ(game.sent[0], (Reset{0, 0, 0, 0, true, 0}));
}

TEST_F(DebugOptionsTest, ClearCacheStopsTheWritersBeforeItDeletesAndQuits) {
    EXPECT_TRUE(console->Execute("ClearCache"));
    // Stopping comes first because a writer still running could put data back after the delete.
    EXPECT_EQ(game.calls, (std::vector<std::string>{"stop", "delete", "quit"}));
    EXPECT_TRUE(log.Contains(DebugOptions::ClearedText));
    EXPECT_TRUE(game.sent.empty());
}

TEST_F(DebugOptionsTest, SwitchesAndTimeScaleAreWrittenAndListedWithTheirValues) {
    EXPECT_TRUE(console->Execute("giveContinueWinBonus=false"));
    EXPECT_FALSE(game.winBonus);
    // Zero is accepted, unlike the negative and non-finite values refused above.
    EXPECT_TRUE(console->Execute("TimeScale=0"));
    EXPECT_FLOAT_EQ(game.timeScale, 0.0f);
    EXPECT_TRUE(console->Execute("TimeScale = 2.5"));
    EXPECT_FLOAT_EQ(game.timeScale, 2.5f);
    ASSERT_NE(console->Find("Coin"), nullptr);
    EXPECT_EQ(console->Describe(*console->Find("Coin")), "Coin (integer) = 500");
    EXPECT_EQ(console->Describe(*console->Find("ClearCache")), "ClearCache (action)");
    EXPECT_EQ(console->Describe(*console->Find("giveContinueWinBonus")),
              "giveContinueWinBonus (switch) = false");
}

TEST_F(DebugOptionsTest, ExecutedLinesRunInOrderAndABadOneDoesNotStopTheRest) {
    // Counts the lines that worked: Coin and Star. The unknown name and the missing value are
    // logged, and the empty pieces at the end add nothing.
    EXPECT_EQ(console->ExecuteAll("Coin=900; Nothing=1;Energy;Star=40;;"), 2);
    ASSERT_EQ(game.sent.size(), 2u);
    EXPECT_EQ(game.coins, 900);
    EXPECT_EQ(game.stars, 40);
    EXPECT_TRUE(log.Contains("no option named 'Nothing'"));
    EXPECT_TRUE(log.Contains("Energy needs a value"));
}

TEST_F(DebugOptionsTest, AValueThatCannotBeReadYetStillListsItsOption) {
    // The getter throws as one might before a player exists; Describe has to turn that into text
    // instead of passing the exception on.
    console->AddOption({"Early",
                        Engine::DebugConsole::Kind::Integer,
                        []() -> std::string { throw std::logic_error("no player yet"); },
                        {},
                        {}});
    EXPECT_EQ(console->Describe(*console->Find("Early")), "Early (integer) (not available yet)");
    console->SetOpen(true); // draws the list; must not throw
    EXPECT_TRUE(console->IsOpen());
    console->SetOpen(false);
}

TEST_F(DebugOptionsTest, TheConsoleKeepsTheRecentLogLines) {
    for (int i = 0; i < 50; ++i)
        Engine::Log::Info("line " + std::to_string(i));
    Engine::Log::Error("broken");
    ASSERT_EQ(console->RecentLines().size(), Engine::DebugConsole::kRecentLines);
    EXPECT_EQ(console->RecentLines().back(), "Error: broken");
    EXPECT_EQ(console->RecentLines().front(), "line 11");
}

} // namespace
