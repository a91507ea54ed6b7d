/*
 * Checks that a counter raised through the board hooks arrives in the record of the current
 * session's rule. The session is created first and owns the rule, InstallHooks then connects the
 * board side, and the counters are raised by name.
 */
#include <string>

#include "rules/SessionFixture.h"
#include "src/board/BoardHooks.h"
#include "src/rules/BIMatch.h"
#include "src/rules/BoardSession.h"

namespace {

using namespace Match3;

// A one-slot level; enough for a session and its rule.
const char* kLevel =
    R"J({"ID":9,"number":9,"colorCount":2,"firstStarScore":100,"secondStarScore":200,"thirdStarScore":300,)J"
    R"J("rocketHorizontalProbability":0.5,"movesCount":5,"width":1,"height":1,"path":"","elementGroups":[],)J"
    R"J("generatorGroups":[],"generatorExtension":{"elementId":-1,"amount":100,"max":10,"min":2},"parameters":[],)J"
    R"J("goals":[],"slots":[{"position":"(0, 0)","content":[{"name":"SimpleChip","elementId":21,"type":"Chip",)J"
    R"J("modifier":"","layer":1,"parameters":[]}]}]})J";

TEST_F(SessionTest, BoardCountersReachTheRulesRecord) {
    auto design = Read(kLevel);
    ASSERT_TRUE(design);
    SessionInfo::current = std::make_unique<SessionInfo>(*design);
    BoardSession::InstallHooks();
    LevelRule* rule = SessionInfo::current->rule.Get();
    ASSERT_NE(rule, nullptr);

    // The rule has no bIMatch yet, and a counter raised that early must be dropped without an
    // error.
    EXPECT_NO_THROW(BoardHooks::Get().addLevelCounter("TotalBoostEffect", 1)) << "before the record exists";
    rule->bIMatch = std::make_unique<BIMatch>();
    BoardHooks::Get().addLevelCounter("TotalBoostEffect", 1);
    BoardHooks::Get().addLevelCounter("totalBoostTarget", 2);
    // The value is 1, not 2, so the early call was not saved up for the record.
    EXPECT_EQ(rule->bIMatch->TotalBoostEffect, 1);
    EXPECT_EQ(rule->bIMatch->totalBoostTarget, 2);
}

} // namespace
