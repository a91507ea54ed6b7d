#include "src/app/DeviceInfo.h"

#include <exception>
#include <memory>

#include "engine/io/Json.h"

#include "engine/platform/DeviceFacts.h"
#include "src/app/DeviceHelper.h"
#include "src/app/SystemClock.h"

namespace Framework {
namespace {
std::unique_ptr<DeviceInfo>& Kept() {
    static std::unique_ptr<DeviceInfo> info;
    return info;
}
} // namespace

DeviceInfo DeviceInfo::Gather() {
    DeviceInfo d;
    d.appvercode = DeviceHelper::GetAppVersionCode();
    d.appver = DeviceHelper::GetAppVersion();
    d.deviceId = DeviceHelper::GetDeviceId();
    d.devicecountry = DeviceHelper::GetCountry();
    d.syslanguage = Engine::DeviceFacts::Current().SystemLanguage();
    d.netstatus = DeviceHelper::NetworkStatusName(DeviceHelper::GetNetworkStatus());
    d.sysver = DeviceHelper::GetOSVersion();
    d.devicemodel = DeviceHelper::GetDeviceModel();
    d.timestamp = std::to_string(SystemClock::Now());
    d.timezone = DeviceHelper::GetTimezone();
    d.enginesdkver = Engine::DeviceFacts::Current().EngineVersion();
    return d;
}

const DeviceInfo& DeviceInfo::deviceInfo() {
    auto& kept = Kept();
    if (!kept) kept = std::make_unique<DeviceInfo>(Gather());
    return *kept;
}

std::string DeviceInfo::ToString() const {
    try {
        auto text = [](const std::optional<std::string>& v) { return v ? Engine::Json(*v) : Engine::Json(); };
        Engine::Json j;
        j["appname"] = text(appname);
        j["packagename"] = text(packagename);
        j["appvercode"] = appvercode;
        j["appver"] = appver;
        j["deviceId"] = deviceId;
        j["devicecountry"] = devicecountry;
        j["timestamp"] = timestamp;
        j["netstatus"] = netstatus;
        j["syslanguage"] = syslanguage;
        j["sysver"] = sysver;
        j["devicemodel"] = devicemodel;
        j["timezone"] = timezone;
        j["enginesdkver"] = enginesdkver;
        return j.dump();
    } catch (const std::exception&) {
        return "{}";
    }
}

void DeviceInfo::internal_Reset() {
    Kept().reset();
}

} // namespace Framework
