#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "src/storage/PropsModel.h"
#include "src/storage/RewardType.h"
#include "src/storage/UserExtendModel.h"
#include "src/storage/UserModel.h"

// The player's live account values over the three server records of the start-up reply. Empty
// until the reply arrives: reading it before throws std::logic_error. Goods and buffs are asked by
// RewardType name (exact spelling, or a decimal code) or by code; a name that is neither reads as
// code 0, which nothing uses.
class UserBo {
public:
    UserBo() = default;
    static UserBo From(UserModel userModel, UserExtendModel extendModel, PropsModel propsModel);

    bool IsEmpty() const { return !_userModel; }

    // Never below 1: 0 and 1 both mean level 1. Writing stores the value as given.
    int32_t Level() const;
    void Level(int32_t value);
    int32_t Coins() const { return User().Coin; }
    void Coins(int32_t value) { User().Coin = value; }
    int32_t Stars() const { return User().Star; }
    void Stars(int32_t value) { User().Star = value; }
    // Lives.
    int32_t Energy() const { return User().Life; }
    void Energy(int32_t value) { User().Life = value; }
    int64_t LifeUpdateTime() const { return User().LifeUpdateTime; }
    void LifeUpdateTime(int64_t value) { User().LifeUpdateTime = value; }
    const std::string& NickName() const { return User().Name; }
    void NickName(std::string value) { User().Name = std::move(value); }
    int64_t Uid() const { return User().Uid; }
    std::vector<int32_t>& StoryIds() { return Extend().StoryIds; }
    const ChapterList& Chapters() const { return Extend().Chapters; }
    UserExtendModel& UserExtend() { return Extend(); }
    int32_t ContinuedWinCount() const { return Extend().ContinuedWinCount; }
    void ContinuedWinCount(int32_t value);

    // No events here: UserLogic adds them.
    void AddCoin(int32_t num) { User().Coin += num; }
    void AddStar(int32_t num) { User().Star += num; }
    void AddLife(int32_t num) { User().Life += num; }

    // Adds a zero record for an unknown id.
    int32_t GetGoodsCount(int32_t id) { return Props().GetProp(id).Num; }
    void SetGoodsCount(int32_t goodsId, int32_t value) { Props().GetProp(goodsId).Num = value; }
    // Each entry of a map from goods names (or ids) to amounts becomes PropsModel.AddProp.
    template <class Map> void UpdateGoods(const Map& changedProps) {
        for (const auto& [goods, amount] : changedProps) {
            if constexpr (std::is_convertible_v<decltype(goods), std::string_view>)
                Props().AddProp(CodeOf(std::string_view(goods)), amount);
            else
                Props().AddProp(static_cast<int32_t>(goods), amount);
        }
    }

    void AddBuff(std::string_view buffType, TimeSpan timeSpan) {
        Props().AddBuff(CodeOf(buffType), timeSpan);
    }
    void AddBuff(RewardType buffType, TimeSpan timeSpan) {
        Props().AddBuff(static_cast<int32_t>(buffType), timeSpan);
    }
    TimeSpan GetBuffTimeSpan(std::string_view type) const { return Props().GetBuffTimeSpan(CodeOf(type)); }
    TimeSpan GetBuffTimeSpan(RewardType type) const {
        return Props().GetBuffTimeSpan(static_cast<int32_t>(type));
    }
    bool HasBuff(std::string_view buffName) const { return GetBuffTimeSpan(buffName) > TimeSpan{}; }
    bool HasBuff(RewardType rewardBuffType) const { return GetBuffTimeSpan(rewardBuffType) > TimeSpan{}; }
    int64_t GetBuffTimeLeftSeconds(RewardType buffType) const {
        return Props().GetBuffTimeLeftSeconds(static_cast<int32_t>(buffType));
    }
    int64_t GetBuffTimeLeftSeconds(std::string_view buffType) const {
        return Props().GetBuffTimeLeftSeconds(CodeOf(buffType));
    }

    void SetChapterStatus(int32_t chapterId, int32_t status) { Extend().SetChapterStatus(chapterId, status); }
    void CompleteTutorialStep(int step) { Extend().CompleteTutorialStep(step); }
    bool IsTutorialStepCompleted(int step) const { return Extend().IsTutorialStepCompleted(step); }

    // The code a goods or buff name stands for (0 for neither a name nor a number).
    static int32_t CodeOf(std::string_view name);

    PropsModel& Props() { return Checked(_propsModel); }
    const PropsModel& Props() const { return Checked(_propsModel); }

private:
    UserModel& User() { return Checked(_userModel); }
    const UserModel& User() const { return Checked(_userModel); }
    UserExtendModel& Extend() { return Checked(_extendModel); }
    const UserExtendModel& Extend() const { return Checked(_extendModel); }

    template <class T> static T& Checked(const std::unique_ptr<T>& model) {
        if (!model) throw std::logic_error("the player's values were read before the start-up reply");
        return *model;
    }

    std::unique_ptr<UserModel> _userModel;
    std::unique_ptr<UserExtendModel> _extendModel;
    std::unique_ptr<PropsModel> _propsModel;
};
