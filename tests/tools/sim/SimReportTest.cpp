/*
 * Tests the simulator's bookkeeping around a run: merging runs into a per-level JSON report,
 * carrying a run between processes as JSON text, judging success, parsing level ranges, deriving
 * seeds, and the fake gateway that answers server calls. Nothing here plays a level; runs are
 * built by hand in MakeRun, and the gateway is driven by calling Send and then Pump.
 */
#include <gtest/gtest.h>

#include "FakeGateway.h"
#include "SimReport.h"
#include "SimRunner.h"
#include "engine/io/Json.h"

namespace {

using namespace Sim;

RunResult MakeRun(int level, int seed, Outcome outcome, int moves, int score, int frames, int errors = 0,
              std::map<int, int> destroyed = {}) {
    RunResult run;
    run.level = level;
    run.seed = seed;
    run.outcome = outcome;
    run.movesUsed = moves;
    run.score = score;
    run.frames = frames;
    run.errors = errors;
    run.destroyed = std::move(destroyed);
    return run;
}

TEST(SimReportTest, OneEntryPerLevelWithCountsMeansAndTotals) {
    // Level 2 comes first and is split by level 1, so grouping and sorting both have to work.
    const std::vector<RunResult> runs{
        MakeRun(2, 1, Outcome::Win, 10, 900, 3000, 0, {{1, 4}, {3, 1}}),
        MakeRun(1, 1, Outcome::Loss, 20, 100, 5000),
        MakeRun(2, 2, Outcome::Loss, 15, 600, 4001, 2, {{1, 6}}),
        MakeRun(2, 3, Outcome::Stall, 0, 0, 9000),
    };
    const Engine::Json doc = Engine::ParseJson(ReportJson(runs)).Value;
    ASSERT_EQ(doc["levels"].size(), 2u);
    const Engine::Json& one = doc["levels"][0];
    EXPECT_EQ(one["level"], 1) << "levels in order, whatever the order of the runs";
    EXPECT_EQ(one["runs"], 1);
    EXPECT_EQ(one["losses"], 1);
    EXPECT_EQ(one["destroyed"], Engine::Json::object());
    const Engine::Json& two = doc["levels"][1];
    EXPECT_EQ(two["runs"], 3);
    EXPECT_EQ(two["wins"], 1);
    EXPECT_EQ(two["losses"], 1);
    EXPECT_EQ(two["stalls"], 1);
    // A stalled run counts in the divisor: moves are (10 + 15 + 0) / 3, score (900 + 600 + 0) / 3
    // = 500, frames (3000 + 4001 + 9000) / 3. Destroyed pieces and errors are summed instead, so
    // piece 1 gives 4 + 6 = 10.
    EXPECT_DOUBLE_EQ(two["movesUsed"].get<double>(), 25.0 / 3);
    EXPECT_DOUBLE_EQ(two["score"].get<double>(), 500.0);
    EXPECT_DOUBLE_EQ(two["frames"].get<double>(), 16001.0 / 3);
    EXPECT_EQ(two["destroyed"], (Engine::Json{{"1", 10}, {"3", 1}}));
    EXPECT_EQ(two["errors"], 2);
    EXPECT_EQ(ReportJson(runs), ReportJson(runs));
}

// The booster totals are sums over the level's runs (not means), every name present even when no run
// used a booster.
TEST(SimReportTest, BoosterTotalsAreSummedPerLevel) {
    RunResult a = MakeRun(1, 1, Outcome::Win, 10, 0, 100);
    a.boosts = {{"boostRocket", 1}, {"boostHammer", 1}, {"bonusRockets", 4}};
    RunResult b = MakeRun(1, 2, Outcome::Win, 12, 0, 100);
    b.boosts = {{"boostRocket", 1}, {"boostCropper", 1}, {"bonusRockets", 3}};
    const RunResult c = MakeRun(2, 1, Outcome::Loss, 12, 0, 100);
    const Engine::Json doc = Engine::ParseJson(ReportJson({a, b, c})).Value;
    const Engine::Json& one = doc["levels"][0];
    EXPECT_EQ(one["boostRocket"], 2);
    EXPECT_EQ(one["boostBomb"], 0);
    EXPECT_EQ(one["bootsDisco"], 0);
    EXPECT_EQ(one["boostHammer"], 1);
    EXPECT_EQ(one["boostCropper"], 1);
    // 4 + 3 = 7; a mean would give 3.5.
    EXPECT_EQ(one["bonusRockets"], 7);
    for (const std::string& name : BoostNames()) EXPECT_EQ(doc["levels"][1][name], 0) << name;
}

TEST(SimReportTest, ARunCrossesFromItsProcessUnchanged) {
    RunResult run = MakeRun(4, 9, Outcome::Loss, 25, 1234, 7777, 3, {{21, 40}, {1003, 2}});
    run.boosts = {{"boostBomb", 1}, {"bonusRockets", 5}};
    RunResult back;
    ASSERT_TRUE(RunFromJson(RunToJson(run), back));
    EXPECT_EQ(RunToJson(back), RunToJson(run));
    // The maps are compared directly as well, because a field the writer left out would be absent
    // from both texts and the comparison above would not notice.
    EXPECT_EQ(back.destroyed, run.destroyed);
    EXPECT_EQ(back.boosts, run.boosts);
    EXPECT_EQ(back.outcome, Outcome::Loss);
    // A cut or forged line is no run.
    const std::string text = RunToJson(run);
    // In order: half a line, no text, a root that is no object, an outcome of 7, and a destroyed
    // key that is no number.
    for (const std::string& bad : {text.substr(0, text.size() / 2), std::string(""), std::string("[]"),
                                   std::string(R"({"level":1,"seed":1,"outcome":7,"movesUsed":0,"score":0,"frames":0,"destroyed":{},"errors":0})"),
                                   std::string(R"({"level":1,"seed":1,"outcome":0,"movesUsed":0,"score":0,"frames":0,"destroyed":{"x":1},"errors":0})")})
        EXPECT_FALSE(RunFromJson(bad, back)) << bad;
}

TEST(SimReportTest, AStallOrAnErrorLineFails) {
    EXPECT_TRUE(Passed({MakeRun(1, 1, Outcome::Win, 1, 1, 1), MakeRun(1, 2, Outcome::Loss, 1, 1, 1)}));
    EXPECT_FALSE(Passed({MakeRun(1, 1, Outcome::Win, 1, 1, 1), MakeRun(1, 2, Outcome::Stall, 1, 1, 1)}));
    // The run is a win, yet its one error line is enough to fail the batch.
    EXPECT_FALSE(Passed({MakeRun(1, 1, Outcome::Win, 1, 1, 1, 1)}));
}

TEST(SimReportTest, LevelRanges) {
    struct Case {
        const char* text;
        bool ok;
        // Compared only for accepted texts; the zeros in the refused rows are filler. Refused are
        // a reversed range, level 0, a missing end, letters, extra parts, empty text and a number
        // too large for int.
        int first, last;
    } cases[] = {{"1-10", true, 1, 10}, {"3", true, 3, 3}, {"4-4", true, 4, 4}, {"5-2", false, 0, 0},
                 {"0-3", false, 0, 0}, {"-3", false, 0, 0}, {"1-", false, 0, 0}, {"a-b", false, 0, 0},
                 {"1-2-3", false, 0, 0}, {"", false, 0, 0}, {"99999999999", false, 0, 0}};
    for (const Case& c : cases) {
        int first = 0, last = 0;
        EXPECT_EQ(ParseLevelRange(c.text, first, last), c.ok) << c.text;
        if (c.ok) EXPECT_EQ(std::make_pair(first, last), std::make_pair(c.first, c.last)) << c.text;
    }
}

TEST(SimReportTest, RunSeedsDifferByLevelAndSeedAndRepeat) {
    EXPECT_EQ(RunSeed(3, 7), RunSeed(3, 7));
    // Swapping level and seed must change the result, which a plain sum such as 3 + 7 = 7 + 3
    // would not do.
    EXPECT_NE(RunSeed(3, 7), RunSeed(7, 3));
    EXPECT_NE(RunSeed(1, 2), RunSeed(2, 1));
    EXPECT_NE(RunSeed(1, 1), RunSeed(1, 2));
}

TEST(FakeGatewayTest, AnswersEveryCallAcceptedInTheNextPump) {
    FakeGateway gateway;
    std::vector<std::string> replies;
    Engine::HttpRequest request;
    request.body = R"({"header":{"st":1},"body":{"method":"passLevel","level":3}})";
    gateway.Send(request, [&](const Engine::HttpResponse& r) { replies.push_back(r.body); });
    // The same request object is reused with a new body; the first reply must still name
    // passLevel, so a call is bound to the body it had at Send.
    request.body = "not json";
    const uint64_t dropped = gateway.Send(request, [&](const Engine::HttpResponse& r) { replies.push_back(r.body); });
    request.body = R"({"body":{"method":"useProp"}})";
    gateway.Send(request, [&](const Engine::HttpResponse& r) {
        replies.push_back(r.body);
        // A call made while answering waits for the next pump.
        gateway.Send(request, [&](const Engine::HttpResponse& r2) { replies.push_back(r2.body); });
    });
    gateway.Cancel(dropped);
    EXPECT_TRUE(replies.empty()) << "never inside Send";
    // Three calls were sent and one cancelled; the cancelled one leaves the queue but stays in the
    // Methods count below.
    EXPECT_EQ(gateway.InFlight(), 2u);
    gateway.Pump();
    ASSERT_EQ(replies.size(), 2u);
    const Engine::Json first = Engine::ParseJson(replies[0]).Value;
    EXPECT_EQ(first["header"]["errCode"], 0);
    EXPECT_EQ(first["body"]["method"], "passLevel");
    EXPECT_EQ(first["body"]["life"], FakeGateway::kLives) << "a pass answers with the player's lives";
    EXPECT_FALSE(Engine::ParseJson(replies[1]).Value["body"].contains("life"));
    EXPECT_EQ(gateway.InFlight(), 1u);
    gateway.Pump();
    EXPECT_EQ(replies.size(), 3u);
    // One useProp comes from the test and one from inside its reply.
    EXPECT_EQ(gateway.Methods().at("useProp"), 2);
    EXPECT_EQ(gateway.Methods().at(""), 1) << "the unreadable body is counted without a method";
}

} // namespace
