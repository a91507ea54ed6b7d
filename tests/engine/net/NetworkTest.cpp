#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/net/Network.h"
#include "engine/platform/DeviceFacts.h"

using namespace Engine;

namespace {

struct FixedReach : DeviceFacts::Source {
    explicit FixedReach(int r) : reach(r) {}
    int Reachability() override { return reach; }
    int reach;
};

TEST(Network, FollowsTheDeviceUnlessSwitchedOffline) {
    struct Case {
        int device;
        const char* env; // LANTERVALE_OFFLINE, or null
        std::optional<bool> override;
        NetworkReachability expected;
    };
    const Case cases[] = {
        {2, nullptr, std::nullopt, NetworkReachability::ReachableViaLocalAreaNetwork},
        {1, nullptr, std::nullopt, NetworkReachability::ReachableViaCarrierDataNetwork},
        {0, nullptr, std::nullopt, NetworkReachability::NotReachable},
        {2, "1", std::nullopt, NetworkReachability::NotReachable},
        {2, "0", std::nullopt, NetworkReachability::ReachableViaLocalAreaNetwork},
        {2, "1", false, NetworkReachability::ReachableViaLocalAreaNetwork},
        {2, nullptr, true, NetworkReachability::NotReachable},
    };
    for (const Case& c : cases) {
        DeviceFacts::SetSource(std::make_unique<FixedReach>(c.device));
        if (c.env)
            ::setenv("LANTERVALE_OFFLINE", c.env, 1);
        else
            ::unsetenv("LANTERVALE_OFFLINE");
        Network::SetOffline(c.override);
        EXPECT_EQ(Network::Reachability(), c.expected) << c.device << " " << (c.env ? c.env : "-");
        EXPECT_EQ(Network::IsReachable(), c.expected != NetworkReachability::NotReachable);
    }
    ::unsetenv("LANTERVALE_OFFLINE");
    Network::SetOffline(std::nullopt);
    DeviceFacts::SetSource(nullptr);
}

TEST(Network, SwitchedOfflineTheDevicesOwnAnswerSaysSoToo) {
    DeviceFacts::SetSource(nullptr);
    Network::SetOffline(true);
    EXPECT_EQ(DeviceFacts::Current().Reachability(), 0);
    Network::SetOffline(std::nullopt);
}

} // namespace
