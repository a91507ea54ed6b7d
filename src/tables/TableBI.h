#pragma once
#include "src/tables/CellTypes.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Framework::Tables {

// The catalogue of analytics events: each operation names one event and forms its text parameters
// in a fixed order, then hands both to the analytics sink. A parameter that cannot be formed (a
// null text) ends the forming; the failure is logged and the event goes out with what it has.
class TableBI {
public:
    using Params = StringStringDic;
    using Sink = std::function<void(const std::string& name, const Params& values)>;
    using BIText = std::optional<std::string_view>;
    using GoodsCounts = IntIntDic; // goods id to count

    // The analytics interface the events go to; none discards them.
    static void SetSink(Sink sink);

    static void InitTime(const StringStringDic& initCostTimeByStep);
    static void Ad_Reward(int step, int hasAd, int maxTimes, std::int64_t leftCoin, int adcount,
                          int levelAdCount);
    static void Open_Close_Shop(int state, int Source, int ShopType);
    static void Custume_Click(BIText productId);
    static void PaySuccess(BIText productId, BIText storeId, int price, int userLevel, int coinsBeforePay,
                           int payTotalBeforePay, BIText pf);
    static void Click_Level(int LevelId);
    static void Enter_Level(int LevelId);
    static void Return_Level(int LevelId);
    static void Complete_Level(int LevelId, int RemainMoves, int CoinNum, const GoodsCounts& PreUsedGoods,
                               const GoodsCounts& InUsedGoods, int buyLifeCount, int watchAdCount,
                               int wheelGotLifeCount, int continuedWinRewardLevel);
    static void Fail_Level(int LevelId, int CoinNum, const GoodsCounts& PreUsedGoods,
                           const GoodsCounts& InUsedGoods, int buyLifeCount, int watchAdCount,
                           int wheelGotLifeCount, int continuedWinRewardLevel);
    static void NoWayOut_Level(int LevelId, int RemainMoves);
    static void Login(int Time);
    static void Daily_Sign(int Date, int DayNum, BIText Award);
    static void Version_Updating(BIText OldAppVersion, BIText NewAppVersion, BIText OldAssetVersion,
                                 BIText NewAssetVersion);
    static void Activity_Award(BIText ActId, BIText Award);
    static void Guild_succeed(int StepId);
    static void Game_Start();
    static void Goods(BIText Action, int GoodsId, std::int64_t NewNum, std::int64_t ChangeNum);
    static void BindAccount(int accountType, BIText accountId);
    static void ErrorMsg(BIText msg, BIText action);
    static void LimitGift(int type, int push, int giftId, std::int64_t coin, int intervalTime, int showTime);
    static void Reviews(int type, int showNum, int showTime);

    // The serialiser's text of a goods count map: {"101":2}.
    static std::string GoodsJson(const GoodsCounts& counts);
};

} // namespace Framework::Tables
