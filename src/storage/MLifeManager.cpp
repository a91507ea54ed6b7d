#include "src/storage/MLifeManager.h"

#include <algorithm>

#include "src/app/SystemClock.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/StorageNotify.h"
#include "src/storage/TimeLogic.h"
#include "src/storage/UserLogic.h"

void MLifeManager::OnAwake() {
    SystemClock::AddListener(this, &MLifeManager::PassOneSecond);
}

void MLifeManager::OnDestroy() {
    // The clock's listeners outlive a runtime; a dead manager must not stay among them.
    SystemClock::RemoveListener(this, &MLifeManager::PassOneSecond);
    D_MonoSingleton::OnDestroy();
}

bool MLifeManager::InfiniteLife() const {
    return UserLogic::Inst()->User.HasBuff(RewardType::BuffLife);
}

void MLifeManager::PassOneSecond() {
    UserBo& user = UserLogic::Inst()->User;
    if (InfiniteLife()) {
        RemainInfiniteSecond = static_cast<int32_t>(user.GetBuffTimeLeftSeconds(RewardType::BuffLife));
        return;
    }
    const GlobalConfigModel& config = MetaLogic::Inst()->Config;
    const int32_t lives = user.Energy();
    if (lives >= config.LifeMaxCount) return;

    const int64_t now = TimeLogic::Inst()->Now();
    const int64_t t = user.LifeUpdateTime();
    const int64_t i = config.LifeRecoverTimeInterval;
    const int64_t c = i == 0 ? 0 : (now - t) / i;
    RemainRecoverSecond = static_cast<int32_t>(t + (c + 1) * i - now);
    if (c <= 0) return;

    // The backend counts whole intervals from t: the part of an interval already run is kept, so the
    // next life comes when it is due there too.
    user.LifeUpdateTime(t + c * i);
    const int32_t n = static_cast<int32_t>(std::min<int64_t>(config.LifeMaxCount - lives, c));
    UserLogic::Inst()->AddLife(n, true);
    if (Framework::Storage::Notify::DebugOn())
        Framework::Storage::Notify::DebugLog("INFO newLife=" + std::to_string(n) +
                                             " lifeNow=" + std::to_string(user.Energy()));
}
