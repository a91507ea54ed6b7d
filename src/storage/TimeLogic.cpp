/*
 * Keeps server time by pairing a server timestamp with the run time at which it arrived and adding
 * the run time passed since. With server time 1000 taken at run second 40, Now at 55.9 gives 1000
 * + 55 - 40 = 1015.
 */
#include "src/storage/TimeLogic.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Time.h"
#include "src/app/SystemClock.h"
#include "src/storage/ModelJson.h"

namespace {

int64_t RunSeconds() {
    return static_cast<int64_t>(std::floor(Engine::Time::RealtimeSinceStartup()));
}

} // namespace

void TimeLogic::OnGameInit(const Engine::Json& resp) {
    const Engine::Json& serverTime = ModelJson::Member(resp, "serverTime");
    // A fraction or a number in quotes is refused too, before OnLogin touches the reference.
    if (!serverTime.is_number_integer()) throw std::invalid_argument("gameInit: the reply has no serverTime");
    OnLogin(serverTime.get<int64_t>());
}

void TimeLogic::OnLogin(int64_t serverTime) {
    ServerTime = serverTime;
    ClientTime = SystemClock::Now();
    GameStartTime = RunSeconds();
}

int64_t TimeLogic::Now() const {
    return ServerTime + RunSeconds() - GameStartTime;
}
