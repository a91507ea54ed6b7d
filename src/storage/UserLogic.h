#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/io/Json.h"
#include "src/app/D_MonoSingleton.h"
#include "src/storage/UserBo.h"
#include "src/storage/UserStateVo.h"

// The one way the game changes the player's account values in the process, each change with the
// notification the screens listen to. The server is told by the remote calls, not from here.
class UserLogic : public D_MonoSingleton<UserLogic> {
public:
    // Builds User from the start-up reply's "user", "userExtend", "props" and "buffs". Throws (and
    // keeps the previous User) when the records cannot be built.
    void OnGameInit(const Engine::Json& resp);

    // Coins and stars have no bounds: callers check that the player can pay. With updateView the
    // action "UpdateCoin" / "UpdateStar" carries the change, not the new total.
    void AddCoin(int32_t num, bool updateView = true);
    void AddStar(int32_t num, bool updateView = true);
    // Lives are not spent while the life buff runs; no cap here. With updateView raises LifeChanged.
    void AddLife(int32_t num, bool updateView = true);

    void AddGoods(int32_t goodsId, int32_t amount);
    void AddGoods(std::string_view goodsName, int32_t amount);
    // A map from goods names to amounts.
    template <class Map> void AddGoods(const Map& rewards) { User.UpdateGoods(rewards); }
    void AddBuff(std::string_view buffType, TimeSpan timeSpan) { User.AddBuff(buffType, timeSpan); }
    // A map from buff names to minutes.
    template <class Map> void AddBuffs(const Map& buffs) {
        for (const auto& [name, minutes] : buffs)
            User.AddBuff(std::string_view(name), TimeSpan::Make(0, 0, minutes, 0));
    }

    // The win streak counted before the level now played, as the level statistics hold it.
    int32_t WinCountInGaming() const { return m_winCountSource ? m_winCountSource() : 0; }
    // Set by the level statistics, which keep the streak of the level being played.
    void SetWinCountSource(std::function<int32_t()> source) { m_winCountSource = std::move(source); }
    bool HasWinLevelInGaming() const;

    UserBo User;
    UserStateVo State;

private:
    std::function<int32_t()> m_winCountSource;
};
