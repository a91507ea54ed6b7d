/*
 * Moves the three server records into one owning object and holds the accessors that do more than
 * pass a value through.
 */
#include "src/storage/UserBo.h"

#include "engine/core/Log.h"

UserBo UserBo::From(UserModel userModel, UserExtendModel extendModel, PropsModel propsModel) {
    UserBo bo;
    bo._userModel = std::make_unique<UserModel>(std::move(userModel));
    bo._extendModel = std::make_unique<UserExtendModel>(std::move(extendModel));
    bo._propsModel = std::make_unique<PropsModel>(std::move(propsModel));
    return bo;
}

int32_t UserBo::Level() const {
    const int32_t level = User().Level;
    // A stored 0, 1 or negative level reads as 1; 2 and above read as stored.
    return level < 2 ? 1 : level;
}

void UserBo::Level(int32_t value) {
    User().Level = value;
}

void UserBo::ContinuedWinCount(int32_t value) {
    Extend().ContinuedWinCount = value;
    Engine::Log::Info("update continuedWinCount| " + std::to_string(value));
}

int32_t UserBo::CodeOf(std::string_view name) {
    // An unparsable name becomes 0 instead of an error, so callers need no check.
    return ParseRewardType(name).value_or(0);
}
