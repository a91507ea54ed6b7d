/*
 * Checks that the daily reminders are scheduled at the right local times and can be cancelled
 * again through the ids kept in the preferences. Scheduling writes those ids under NotifyKey, and
 * cancelling reads them back, so the stored string is the link between the two. A pinned clock
 * fixes the current time, while the fixture supplies a temporary writable folder and fresh
 * preferences.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ClockFixture.h"
#include "PrefsFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/io/Paths.h"
#include "engine/io/PlayerPrefs.h"
#include "support/TempFolder.h"
#include "engine/platform/LocalNotifications.h"
#include "src/app/NotifyManager.h"

namespace {

using Engine::LocalNotifications;

class NotifyManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Paths::SetWritableFolder(folder.Path().string()); }
    // The writable folder is a global setting, so it is put back before the temporary folder
    // member is destroyed.
    void TearDown() override { Engine::Paths::SetWritableFolder(std::nullopt); }

    // Adds the offset before converting to ticks, so the printed text is local time: 09:00 UTC
    // with an offset of 3600 reads 10:00.
    static std::string LocalText(int64_t utcSeconds, int offset) {
        return DateTime::FromTicks((utcSeconds + offset) * TimeSpan::TicksPerSecond, DateTimeKind::Local)
            .ToString("ddd yyyy-MM-dd HH:mm:ss");
    }

    TestSupport::TempFolder folder;
    ScopedPrefs prefs;
    Engine::Runtime rt;
    // Declared after rt, so the instance is fetched while a runtime exists. It is dereferenced
    // unchecked, so Inst() must not return null here.
    NotifyManager& manager = *NotifyManager::Inst();
};

TEST_F(NotifyManagerTest, SchedulingAt0959OnAMondayGivesSixRemindersAtTen) {
    const int offset = 3600; // local time one hour ahead of UTC
    PinnedClock clock(DateTime(2024, 3, 4, 8, 59, 0, DateTimeKind::Utc), offset); // Monday 09:59 local
    Engine::LogCapture log;
    manager.schaduleAndroidNotifications();

    auto pending = LocalNotifications::Pending();
    ASSERT_EQ(pending.size(), 6u);
    // Ten o'clock today is still one minute away, yet the list starts on Tuesday: the day of
    // scheduling gets no reminder.
    const char* want[] = {"Tue 2024-03-05 10:00:00", "Wed 2024-03-06 10:00:00", "Thu 2024-03-07 10:00:00",
                          "Fri 2024-03-08 10:00:00", "Sat 2024-03-09 10:00:00", "Sun 2024-03-10 10:00:00"};
    std::string ids;
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(LocalText(pending[i].Notification.FireTimeUtc, offset), want[i]);
        EXPECT_EQ(pending[i].Channel, "frostvane");
        EXPECT_EQ(pending[i].Notification.Title, "企鹅叫你来南极");
        EXPECT_EQ(pending[i].Notification.Text, "和企鹅一起玩消除");
        // Each id brings its own comma in front, so the stored list starts with a comma and its
        // first piece is empty.
        ids += "," + std::to_string(pending[i].Id);
    }
    EXPECT_EQ(Engine::PlayerPrefs::GetString(NotifyManager::NotifyKey), ids);
    ASSERT_EQ(LocalNotifications::Channels().size(), 1u);
    EXPECT_EQ(LocalNotifications::Channels()[0].Description, "Reminds the player to play the game");
    EXPECT_TRUE(log.Contains("-------Notify Android date: 2024-03-05 10:00:00"));
}

TEST_F(NotifyManagerTest, CancellingDeletesTheKeyFirstSoASecondCancelDoesNothing) {
    PinnedClock clock(DateTime(2024, 3, 4, 12, 0, 0, DateTimeKind::Utc));
    manager.schaduleAndroidNotifications();
    manager.cancleAndroidSchaduleAndroidNotification();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(NotifyManager::NotifyKey));
    EXPECT_TRUE(LocalNotifications::Pending().empty());
    EXPECT_EQ(LocalNotifications::CancelRequests().size(), 6u);

    // The key is gone, so there are no ids left to read and the number of cancel requests stays at
    // 6.
    manager.cancleAndroidSchaduleAndroidNotification();
    EXPECT_EQ(LocalNotifications::CancelRequests().size(), 6u);
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey(NotifyManager::NotifyKey));
}

TEST_F(NotifyManagerTest, PiecesThatAreNotIdsAreSkipped) {
    // Splitting at the commas gives an empty piece, 7, x, another empty piece and 9. Only the two
    // numbers become cancel requests, and the bad pieces between them do not stop the loop.
    Engine::PlayerPrefs::SetString(NotifyManager::NotifyKey, ",7,x,,9");
    manager.cancleAndroidSchaduleAndroidNotification();
    EXPECT_EQ(LocalNotifications::CancelRequests(), (std::vector<int>{7, 9}));
}

} // namespace
