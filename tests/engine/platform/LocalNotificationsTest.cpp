#include <gtest/gtest.h>

#include <optional>

#include "engine/io/Paths.h"
#include "support/TempFolder.h"
#include "engine/platform/LocalNotifications.h"

namespace {

using Engine::LocalNotifications;

class LocalNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Paths::SetWritableFolder(folder.Path().string()); }
    void TearDown() override { Engine::Paths::SetWritableFolder(std::nullopt); }
    TestSupport::TempFolder folder;
};

TEST_F(LocalNotificationsTest, RecordsChannelsRemindersAndCancellationsAcrossCalls) {
    LocalNotifications::RegisterChannel({"c", "C", "first", 3});
    LocalNotifications::RegisterChannel({"c", "C", "again", 4});
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u) << "registering again replaces";
    EXPECT_EQ(LocalNotifications::Channels()[0].Importance, 4);

    const int a = LocalNotifications::Send({"t", "x", 100}, "c");
    const int b = LocalNotifications::Send({"t", "y", 200}, "c");
    EXPECT_NE(a, b);
    LocalNotifications::Cancel(a);
    LocalNotifications::Cancel(999);
    auto pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0].Id, b);
    EXPECT_EQ(pending[0].Notification.FireTimeUtc, 200);
    EXPECT_EQ(LocalNotifications::CancelRequests(), (std::vector<int>{a, 999}));
    EXPECT_GT(LocalNotifications::Send({"t", "z", 300}, "c"), b) << "ids are never reused";
}

} // namespace
