/*
 * Applies account changes to User and then tells the screens. Start-up replaces User as a whole;
 * later changes go through the Add methods, which notify only after the new value is stored, so a
 * listener reads the updated total.
 */
#include "src/storage/UserLogic.h"

#include "engine/core/Log.h"
#include "src/app/ActionBus.h"
#include "src/app/EventManager.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/ModelJson.h"

void UserLogic::OnGameInit(const Engine::Json& resp) {
    UserModel user = UserModel::From(ModelJson::Member(resp, "user"));
    UserExtendModel extend = UserExtendModel::From(ModelJson::Member(resp, "userExtend"));
    PropsModel props = PropsModel::From(ModelJson::Member(resp, "props"), ModelJson::Member(resp, "buffs"));
    // Reached only once all the records are built, so a throw above leaves User untouched.
    User = UserBo::From(std::move(user), std::move(extend), std::move(props));
}

void UserLogic::AddCoin(int32_t num, bool updateView) {
    User.AddCoin(num);
    if (updateView) ActionBus::Inst()->Send("UpdateCoin", num);
}

void UserLogic::AddStar(int32_t num, bool updateView) {
    User.AddStar(num);
    if (updateView) ActionBus::Inst()->Send("UpdateStar", num);
}

void UserLogic::AddLife(int32_t num, bool updateView) {
    // Only spending is skipped, and without an event; a positive num still adds lives while the
    // buff runs.
    if (num < 0 && User.HasBuff(RewardType::BuffLife)) return;
    const int32_t before = User.Energy();
    Engine::Log::Info("Add life, before=" + std::to_string(before) + ", add=" + std::to_string(num) +
                      ", now=" + std::to_string(before + num));
    User.AddLife(num);
    if (updateView) EventManager::Fire(EventManagerType::LifeChanged);
}

void UserLogic::AddGoods(int32_t goodsId, int32_t amount) {
    // A one-entry map sends a single item down the same path as a whole reward map.
    User.UpdateGoods(std::map<int32_t, int32_t>{{goodsId, amount}});
}

void UserLogic::AddGoods(std::string_view goodsName, int32_t amount) {
    User.UpdateGoods(std::map<std::string, int32_t>{{std::string(goodsName), amount}});
}

bool UserLogic::HasWinLevelInGaming() const {
    // Without a win count source the streak is 0, so the answer is false at any level.
    return User.Level() >= MetaLogic::Inst()->Config.ConWinGiftUnlockLevel && WinCountInGaming() > 0;
}
