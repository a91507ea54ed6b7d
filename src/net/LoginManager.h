#pragma once
#include <deque>
#include <memory>
#include <string>

#include "src/app/D_MonoSingleton.h"
#include "src/app/DateTime.h"
#include "src/app/SystemClock.h"
#include "src/net/HttpPacket.h"
#include "src/net/RequestBodies.h"
#include "src/tables/CellTypes.h"

// Records how long each start-up step takes (for the analytics event "InitTime"), holds the sign-in
// state the start scene waits on, and builds the older channel's login body.
class LoginManager : public D_MonoSingleton<LoginManager> {
public:
    enum class LoginStatus { LOGOUT = 0, LOGINING = 1, LOGINSUCESS = 2, LOGINFAIL = 3, TOKEN_EXPIRED = 4 };
    static constexpr const char* FbIdKey = "fbid";

    // Stores under `step` the milliseconds since the previous record ("0" for the run's first).
    void RecordStepTime(const std::string& step);
    const Framework::Tables::StringStringDic& InitStepCostTime() const { return initStepCostTime; }
    bool isLoginFinished() const;

    std::unique_ptr<LoginBody> GetLoginBody() const;
    std::string fbid() const;
    void fbid(const std::string& value);
    void ReSendNeedSessionHttpPacket();

    std::string Session;
    std::deque<std::shared_ptr<HttpPacket>> needSessionHttpPackets;
    LoginStatus loginStatus = LoginStatus::LOGOUT;
    DateTime lastRecordTime = SystemClock::UtcStartTime;
    double lastStepTime = 0;

private:
    Framework::Tables::StringStringDic initStepCostTime;
};
