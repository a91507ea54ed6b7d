/*
 * Schedules six reminders and stores their ids in one preference, which the cancel method splits
 * to cancel each id. Cancel before scheduling again: a new round overwrites the stored ids, and
 * the earlier reminders can then no longer be cancelled from here.
 */
#include "src/app/NotifyManager.h"

#include <charconv>

#include "engine/core/Log.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/platform/LocalNotifications.h"
#include "src/app/DateTime.h"
#include "src/app/StringUtils.h"

void NotifyManager::CreateAndroidNotifChannel() {
    Engine::LocalNotifications::RegisterChannel({ChannelId, ChannelName, ChannelDescription, 3});
}

void NotifyManager::schaduleAndroidNotifications() {
    // The channel comes first because each reminder is sent to it by id.
    CreateAndroidNotifChannel();
    const DateTime now = DateTime::Now();
    std::string ids;
    for (int d = 1; d <= 6; ++d) {
        const DateTime day = now.AddDays(d);
        const DateTime target(day.Year(), day.Month(), day.Day(), 10, 0, 0, DateTimeKind::Local);
        // Counting starts at tomorrow, so the result is positive: at 22:00 today, d = 1 gives 12
        // hours, or 43200 seconds.
        const int seconds = static_cast<int>((target - now).Ticks / TimeSpan::TicksPerSecond);
        // Every id gets a comma in front, so ids 11 and 12 are stored as ",11,12".
        ids += ',';
        ids += std::to_string(schaduleAndroidNotification(ReminderTitle, ReminderText, seconds));
    }
    Engine::PlayerPrefs::SetString(NotifyKey, ids);
}

int NotifyManager::schaduleAndroidNotification(const std::string& title, const std::string& content,
                                               int seconds) {
    const DateTime fire = DateTime::Now().AddSeconds(seconds);
    Engine::Log::Info("-------Notify Android date: " + fire.ToString("yyyy-MM-dd HH:mm:ss"));
    const int64_t fireUtc = fire.ToUniversalTime().TicksSince1970() / TimeSpan::TicksPerSecond;
    return Engine::LocalNotifications::Send({title, content, fireUtc}, ChannelId);
}

void NotifyManager::cancleAndroidSchaduleAndroidNotification() {
    const std::string value = Engine::PlayerPrefs::GetString(NotifyKey, "");
    // Removed before the loop, so a second call finds nothing to cancel.
    Engine::PlayerPrefs::DeleteKey(NotifyKey);
    if (value.empty()) return;
    for (const auto& piece :
         Tavrin::Scripts::Common::StringUtils::Split(value, ",", StringSplitOptions::None)) {
        int id = 0;
        auto [p, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // Skips the empty piece before the leading comma and any piece that is not wholly a
        // number, such as "12x".
        if (piece.empty() || ec != std::errc() || p != piece.data() + piece.size()) continue;
        Engine::LocalNotifications::Cancel(id);
    }
}
