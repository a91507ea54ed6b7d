/*
 * Times the start-up steps, tells when sign-in has ended, and assembles the login body from the
 * stored account id and the device's data. The account record is looked up anew at each use,
 * because it can be reached only after the storage manager has been initialised. Packets parked in
 * needSessionHttpPackets go back to HttpRequestTool in the order they were added.
 */
#include "src/net/LoginManager.h"

#include <charconv>

#include "engine/io/PlayerPrefs.h"
#include "src/app/DeviceHelper.h"
#include "src/app/DeviceInfo.h"
#include "src/net/HttpRequestTool.h"
#include "src/net/URLConfig.h"
#include "src/storage/StorageManager.h"
#include "src/storage/StorageRecords.h"

namespace {

// The shortest text that reads back as the same number, with its fraction.
std::string DecimalText(double value) {
    char buffer[64];
    // to_chars writes no terminating zero, so the string is built from the range it filled.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::to_string(value);
}

// Null until the storage manager exists and is initialised; callers have to check.
Framework::Storage::StorageAccountInfo* Account() {
    using Framework::Storage::StorageManager;
    StorageManager* manager = StorageManager::Inst();
    if (!manager || !manager->Inited()) return nullptr;
    return &manager->GetStorage<Framework::Storage::StorageAccountInfo>();
}

} // namespace

void LoginManager::RecordStepTime(const std::string& step) {
    const DateTime now = DateTime::UtcNow();
    // UtcStartTime stands for "nothing recorded yet".
    if (lastRecordTime == SystemClock::UtcStartTime) {
        lastStepTime = 0;
    } else {
        // The cast comes before the division to keep the fraction: at 10,000 ticks to the
        // millisecond, 15,000 ticks give 1.5.
        lastStepTime = static_cast<double>((now - lastRecordTime).Ticks) / TimeSpan::TicksPerMillisecond;
    }
    lastRecordTime = now;
    initStepCostTime.Set(step, DecimalText(lastStepTime));
}

// Finished means that the attempt has ended, not that it succeeded.
bool LoginManager::isLoginFinished() const {
    return loginStatus == LoginStatus::LOGINSUCESS || loginStatus == LoginStatus::LOGINFAIL ||
           loginStatus == LoginStatus::TOKEN_EXPIRED;
}

std::unique_ptr<LoginBody> LoginManager::GetLoginBody() const {
    auto body = std::make_unique<LoginBody>(URLConfig::Login);
    const std::string id = fbid();
    // Without a stored id, both id and type keep the body's defaults.
    if (!id.empty()) {
        body->id = id;
        body->type = "facebook";
    }
    const Framework::DeviceInfo& device = Framework::DeviceInfo::deviceInfo();
    body->deviceId = device.deviceId;
    body->country = device.devicecountry;
    body->appBuildNum = device.appvercode;
    body->ip = Framework::DeviceHelper::GetIP(Framework::DeviceHelper::ADDRESSFAM::IPv4).value_or("");
    return body;
}

std::string LoginManager::fbid() const {
    Framework::Storage::StorageAccountInfo* account = Account();
    return account ? account->FbId().value_or("") : std::string();
}

void LoginManager::fbid(const std::string& value) {
    if (Framework::Storage::StorageAccountInfo* account = Account()) account->FbId(value);
    // Written even when there is no account record to update.
    Engine::PlayerPrefs::SetString(FbIdKey, value);
}

void LoginManager::ReSendNeedSessionHttpPacket() {
    while (!needSessionHttpPackets.empty()) {
        std::shared_ptr<HttpPacket> packet = std::move(needSessionHttpPackets.front());
        // Removed before sending, since SendMessage() may run an error handler at once and that
        // handler should not find the packet still listed.
        needSessionHttpPackets.pop_front();
        HttpRequestTool::SendMessage(std::move(packet));
    }
}
