/*
 * Checks how long a reachability answer is reused, and how NetworkManager's status trails the
 * platform, by changing the fake device facts and stepping frames.
 */
#include "src/net/Reachability.h"
#include "src/net/NetworkManager.h"
#include "tests/net/NetTestSupport.h"

namespace {

class ReachabilityTest : public NetTest::Fixture {};

TEST_F(ReachabilityTest, AReachableAnswerIsKeptForASecondAndAnUnreachableOneIsAskedAgain) {
    EXPECT_TRUE(Net::Reachability::Reachable());
    // Set directly because SetReach would also forget the kept answer, which is the very thing
    // under test.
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

namespace {

class NetworkManagerTest : public NetTest::Fixture {};

TEST_F(NetworkManagerTest, TheStatusStartsOnlineAndFollowsThePlatformAboutOnceASecond) {
    NetworkManager& manager = *NetworkManager::Inst();
    SetReach(0);
    EXPECT_TRUE(manager.HasNetwork()) << "online before the first check";
    rt.StepFrames(30);
    EXPECT_TRUE(manager.HasNetwork()) << "not checked within the first second";
    // Together with the 30 frames before, 70 have passed, which is more than a second.
    rt.StepFrames(40);
    EXPECT_FALSE(manager.HasNetwork());
    SetReach(1);
    // An explicit check updates the status at once, with no frames stepped.
    manager.CheckNetwork();
    EXPECT_EQ(manager.Status(), NetworkManager::NetworkStatus::CARRIER_NETWORK);
}

} // namespace
