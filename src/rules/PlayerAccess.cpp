/*
 * Account reads and writes that tolerate a missing player: the account functions look the player
 * up anew on each call, so nothing here holds a stale pointer.
 */
#include "src/rules/PlayerAccess.h"

#include "engine/app/Input.h"
#include "src/storage/RewardType.h"
#include "src/storage/UserLogic.h"

namespace Match3::PlayerAccess {

namespace {
UserBo* Player() {
    UserLogic* logic = UserLogic::Inst();
    // A user object that is still empty counts as no player, just like a missing logic instance.
    if (!logic || logic->User.IsEmpty()) return nullptr;
    return &logic->User;
}
} // namespace

bool HasPlayer() { return Player() != nullptr; }

int32_t Level(int32_t fallback) {
    UserBo* player = Player();
    return player ? player->Level() : fallback;
}

void SetLevel(int32_t level) {
    // Without a player the new level is dropped, not kept for later.
    if (UserBo* player = Player()) player->Level(level);
}

int32_t Coins() {
    UserBo* player = Player();
    return player ? player->Coins() : 0;
}

bool HasLifeBuff() {
    UserBo* player = Player();
    return player && player->HasBuff(RewardType::BuffLife);
}

bool PointerDown() { return Engine::Input::TouchCount() > 0 || Engine::Input::GetMouseButton(0); }

} // namespace Match3::PlayerAccess
