#pragma once
#include <string>

#include "src/app/D_MonoSingleton.h"

// Schedules a week of daily reminders (10:00 local time on each of the next six days) through the
// device's local notifications and cancels them again; the scheduled ids are kept under the
// preference "FrostVane_Notify".
class NotifyManager : public D_MonoSingleton<NotifyManager> {
public:
    static constexpr const char* NotifyKey = "FrostVane_Notify";
    static constexpr const char* ChannelId = "frostvane";
    static constexpr const char* ChannelName = "Frostvane";
    static constexpr const char* ChannelDescription = "Reminds the player to play the game";
    static constexpr const char* ReminderTitle = "企鹅叫你来南极";
    static constexpr const char* ReminderText = "和企鹅一起玩消除";

    void schaduleAndroidNotifications();
    // One reminder `seconds` after the current local time; returns the service's id.
    int schaduleAndroidNotification(const std::string& title, const std::string& content, int seconds);
    void CreateAndroidNotifChannel();
    void cancleAndroidSchaduleAndroidNotification();
};
