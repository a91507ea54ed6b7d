#include "engine/platform/LocalNotifications.h"

#include <ctime>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/io/Paths.h"
#include "engine/platform/WallClock.h"

namespace Engine {
namespace {

Json Read() {
    JsonParseResult parsed = ReadJsonFile(LocalNotifications::RecordFile());
    Json doc = parsed && parsed.Value.is_object() ? parsed.Value : Json::object();
    for (const char* list : {"channels", "scheduled", "cancelled"})
        if (!doc.contains(list) || !doc[list].is_array()) doc[list] = Json::array();
    if (!doc.contains("nextId") || !doc["nextId"].is_number_integer()) doc["nextId"] = 1;
    return doc;
}

void Write(const Json& doc) {
    if (!WriteJsonFile(LocalNotifications::RecordFile(), doc))
        Log::Error("notifications: cannot record the schedule");
}

// The local wall-clock reading of a UTC instant, for people reading the record.
std::string LocalText(int64_t utcSeconds) {
    std::time_t t = static_cast<std::time_t>(utcSeconds + WallClock::LocalOffsetSeconds(utcSeconds));
    std::tm tm{};
#if defined(_WIN32)
    gmtime_s(&tm, &t);
#else
    gmtime_r(&t, &tm);
#endif
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &tm);
    return buf;
}

} // namespace

std::string LocalNotifications::RecordFile() {
    return Paths::Join(Paths::WritableFolder(), "notifications.json");
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Json doc = Read();
    Json& channels = doc["channels"];
    Json entry = {{"id", channel.Id},
                  {"name", channel.Name},
                  {"description", channel.Description},
                  {"importance", channel.Importance}};
    for (auto& c : channels)
        if (c.value("id", "") == channel.Id) {
            c = entry;
            Write(doc);
            return;
        }
    channels.push_back(entry);
    Write(doc);
}

int LocalNotifications::Send(const LocalNotification& n, const std::string& channelId) {
    Json doc = Read();
    bool known = false;
    for (const auto& c : doc["channels"])
        known = known || c.value("id", "") == channelId;
    if (!known) Log::Warning("notifications: channel '" + channelId + "' is not registered");
    const int id = doc["nextId"].get<int>();
    doc["nextId"] = id + 1;
    doc["scheduled"].push_back({{"id", id},
                                {"channel", channelId},
                                {"title", n.Title},
                                {"text", n.Text},
                                {"fireTimeUtc", n.FireTimeUtc},
                                {"fireTimeLocal", LocalText(n.FireTimeUtc)}});
    Write(doc);
    return id;
}

void LocalNotifications::Cancel(int id) {
    Json doc = Read();
    Json& scheduled = doc["scheduled"];
    for (auto it = scheduled.begin(); it != scheduled.end(); ++it)
        if (it->value("id", 0) == id) {
            scheduled.erase(it);
            break;
        }
    doc["cancelled"].push_back(id);
    Write(doc);
}

std::vector<NotificationChannel> LocalNotifications::Channels() {
    std::vector<NotificationChannel> out;
    const Json doc = Read();
    for (const auto& c : doc["channels"])
        out.push_back(
            {c.value("id", ""), c.value("name", ""), c.value("description", ""), c.value("importance", 3)});
    return out;
}

std::vector<LocalNotifications::Scheduled> LocalNotifications::Pending() {
    std::vector<Scheduled> out;
    const Json doc = Read();
    for (const auto& s : doc["scheduled"])
        out.push_back({s.value("id", 0),
                       s.value("channel", ""),
                       {s.value("title", ""), s.value("text", ""), s.value("fireTimeUtc", int64_t{0})}});
    return out;
}

std::vector<int> LocalNotifications::CancelRequests() {
    std::vector<int> out;
    const Json doc = Read();
    for (const auto& id : doc["cancelled"])
        if (id.is_number_integer()) out.push_back(id.get<int>());
    return out;
}

} // namespace Engine
