#pragma once
#include <optional>
#include <string>

namespace Framework {

// The facts about the device and the build that the login sends, gathered once on first access and
// kept for the run (so its time stamp and network state are those of that moment).
class DeviceInfo {
public:
    std::optional<std::string> appname;
    std::optional<std::string> packagename;
    int appvercode = 0;
    std::string appver;
    std::string deviceId;
    std::string devicecountry;
    std::string timestamp;
    std::string netstatus;
    std::string syslanguage;
    std::string sysver;
    std::string devicemodel;
    std::string timezone;
    std::string enginesdkver;

    static const DeviceInfo& deviceInfo();
    // The record as JSON (members in declaration order, absent texts as null); "{}" when that fails.
    std::string ToString() const;

    // Builds a record now (what deviceInfo does once).
    static DeviceInfo Gather();
    // Forgets the kept record (tests).
    static void internal_Reset();
};

} // namespace Framework
