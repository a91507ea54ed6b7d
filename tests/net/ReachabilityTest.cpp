#include "src/net/Reachability.h"
#include "tests/net/NetTestSupport.h"

namespace {

class ReachabilityTest : public NetTest::Fixture {};

TEST_F(ReachabilityTest, AReachableAnswerIsKeptForASecondAndAnUnreachableOneIsAskedAgain) {
    EXPECT_TRUE(Net::Reachability::Reachable());
    facts->reach = 0;
    EXPECT_TRUE(Net::Reachability::Reachable()) << "kept within the second";
    rt.StepFrames(61);
    EXPECT_FALSE(Net::Reachability::Reachable());
    facts->reach = 1;
    EXPECT_TRUE(Net::Reachability::Reachable()) << "back online at once, by carrier data too";
    GameConfig::Inst().NetEnable = false;
    EXPECT_FALSE(Net::Reachability::Reachable()) << "the settings switch wins";
}

} // namespace
