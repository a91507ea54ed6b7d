#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// A channel reminders are posted on; importance 0 none, 2 low, 3 default, 4 high.
struct NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    int Importance = 3;
};

// A reminder to show at a time.
struct LocalNotification {
    std::string Title;
    std::string Text;
    int64_t FireTimeUtc = 0; // seconds since 1970
};

// The device's local notification service. The desktop stand-in shows nothing: it records the
// channels, the scheduled reminders and the cancellations in "notifications.json" in the writable
// folder, so that runs and tests can see what a phone would have been asked to do.
class LocalNotifications {
public:
    struct Scheduled {
        int Id = 0;
        std::string Channel;
        LocalNotification Notification;
    };

    // Registering a channel again replaces it.
    static void RegisterChannel(const NotificationChannel& channel);
    // Schedules the reminder on the channel and returns its id (never reused).
    static int Send(const LocalNotification& notification, const std::string& channelId);
    // Cancels by id; an id that names nothing is still recorded as asked for.
    static void Cancel(int id);

    static std::vector<NotificationChannel> Channels();
    static std::vector<Scheduled> Pending();
    // Every id Cancel was called with, in order.
    static std::vector<int> CancelRequests();
    static std::string RecordFile();
};

} // namespace Engine
