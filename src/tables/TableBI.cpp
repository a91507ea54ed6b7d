/*
 * Turns each analytics call into an event name plus a dictionary of text parameters and passes
 * both to one replaceable sink. The event methods hand Send a lambda that adds parameters in
 * order; Send runs it at once, so capturing the arguments by reference is sound, then calls the
 * sink on the same thread. The sink lives in CurrentSink and is shared by all events; until
 * SetSink installs one, events are formed and dropped. Because a null text stops the forming, the
 * order of the Add calls decides what a partial event still carries.
 */
#include "src/tables/TableBI.h"

#include "src/tables/Cells.h"
#include "src/tables/TableLog.h"

#include <stdexcept>
#include <utility>

namespace Framework::Tables {
namespace {

// A function-local static is built on first use, so an event raised during start-up still finds a
// valid, empty sink.
TableBI::Sink& CurrentSink() {
    static TableBI::Sink sink;
    return sink;
}

// Takes 64 bits so that int arguments and the wider coin and goods amounts share one path without
// narrowing.
void AddInt(TableBI::Params& params, const char* key, std::int64_t value) {
    params.Set(key, std::to_string(value));
}

// Null and empty differ: an empty text is sent as an empty value, while null throws and so ends
// the forming in Send. The characters are copied into a string, so the view need not outlive the
// call.
void AddText(TableBI::Params& params, const char* key, TableBI::BIText value) {
    if (!value) throw std::invalid_argument(std::string("Value cannot be null. (Parameter '") + key + "')");
    params.Set(key, std::string(*value));
}

// Forms the parameters; a failure stops the forming, is logged with the event's prefix, and the
// event still goes out with the parameters added before it.
template <class Fill> void Send(const std::string& name, Fill&& fill) {
    TableBI::Params params;
    try {
        fill(params);
    } catch (const std::exception& e) {
        // For a null Award in Daily_Sign this logs "Daily_Sign:Value cannot be null. (Parameter
        // 'Award')".
        TableLog::Error(name + ":" + e.what());
    }
    // Outside the try on purpose of scope: an exception thrown by the sink is not logged here but
    // reaches the caller of the event method. The parameters are local to this call, so a sink
    // that defers its work must copy them.
    if (CurrentSink()) CurrentSink()(name, params);
}

} // namespace

// Replaces the sink for all later events; passing an empty function turns sending off again.
void TableBI::SetSink(Sink sink) {
    CurrentSink() = std::move(sink);
}

// JSON object keys must be text, so the integer ids are converted, while the counts stay numbers.
// An empty map gives {}.
std::string TableBI::GoodsJson(const GoodsCounts& counts) {
    Json object = Json::object();
    for (const auto& [id, count] : counts)
        object[std::to_string(id)] = count;
    return object.dump();
}

// Sends the whole map as one parameter holding JSON text. The values are strings in the source map
// and stay quoted, as in {"load":"120"}, unlike the bare numbers from GoodsJson.
void TableBI::InitTime(const StringStringDic& initCostTimeByStep) {
    Send("InitTime", [&](Params& p) {
        Json object = Json::object();
        for (const auto& [step, millis] : initCostTimeByStep)
            object[step] = millis;
        p.Set("initCostTimeByStep", object.dump());
    });
}

void TableBI::Ad_Reward(int step, int hasAd, int maxTimes, std::int64_t leftCoin, int adcount,
                        int levelAdCount) {
    Send("Ad_Reward", [&](Params& p) {
        AddInt(p, "step", step);
        AddInt(p, "hasAd", hasAd);
        AddInt(p, "maxTimes", maxTimes);
        AddInt(p, "leftCoin", leftCoin);
        AddInt(p, "adcount", adcount);
        AddInt(p, "levelAdCount", levelAdCount);
    });
}

void TableBI::Open_Close_Shop(int state, int Source, int ShopType) {
    Send("Open_Shop", [&](Params& p) {
        AddInt(p, "state", state);
        AddInt(p, "Source", Source);
        AddInt(p, "ShopType", ShopType);
    });
}

// A null productId still produces the event, with no parameters at all.
void TableBI::Custume_Click(BIText productId) {
    Send("Custume_Click", [&](Params& p) { AddText(p, "productId", productId); });
}

// The texts sit at both ends of the order: a null productId leaves the event empty, a null storeId
// leaves just productId, and a null pf loses nothing but pf itself.
void TableBI::PaySuccess(BIText productId, BIText storeId, int price, int userLevel, int coinsBeforePay,
                         int payTotalBeforePay, BIText pf) {
    Send("PaySuccess", [&](Params& p) {
        AddText(p, "productId", productId);
        AddText(p, "storeId", storeId);
        AddInt(p, "price", price);
        AddInt(p, "userLevel", userLevel);
        AddInt(p, "coinsBeforePay", coinsBeforePay);
        AddInt(p, "payTotalBeforePay", payTotalBeforePay);
        AddText(p, "pf", pf);
    });
}

void TableBI::Click_Level(int LevelId) {
    Send("Click_Level", [&](Params& p) { AddInt(p, "LevelId", LevelId); });
}

void TableBI::Enter_Level(int LevelId) {
    Send("Enter_Level", [&](Params& p) { AddInt(p, "LevelId", LevelId); });
}

void TableBI::Return_Level(int LevelId) {
    Send("Return_Level", [&](Params& p) { AddInt(p, "LevelId", LevelId); });
}

// The two goods maps travel as JSON text inside the flat dictionary. No parameter here can be
// null, so the order does not affect which ones arrive.
void TableBI::Complete_Level(int LevelId, int RemainMoves, int CoinNum, const GoodsCounts& PreUsedGoods,
                             const GoodsCounts& InUsedGoods, int buyLifeCount, int watchAdCount,
                             int wheelGotLifeCount, int continuedWinRewardLevel) {
    Send("Complete_Level", [&](Params& p) {
        AddInt(p, "LevelId", LevelId);
        AddInt(p, "RemainMoves", RemainMoves);
        AddInt(p, "CoinNum", CoinNum);
        p.Set("PreUsedGoods", GoodsJson(PreUsedGoods));
        p.Set("InUsedGoods", GoodsJson(InUsedGoods));
        AddInt(p, "buyLifeCount", buyLifeCount);
        AddInt(p, "watchAdCount", watchAdCount);
        AddInt(p, "wheelGotLifeCount", wheelGotLifeCount);
        AddInt(p, "continuedWinRewardLevel", continuedWinRewardLevel);
    });
}

// Carries the same parameters as Complete_Level except RemainMoves; a parameter meant for both
// outcomes has to be added in both methods.
void TableBI::Fail_Level(int LevelId, int CoinNum, const GoodsCounts& PreUsedGoods,
                         const GoodsCounts& InUsedGoods, int buyLifeCount, int watchAdCount,
                         int wheelGotLifeCount, int continuedWinRewardLevel) {
    Send("Fail_Level", [&](Params& p) {
        AddInt(p, "LevelId", LevelId);
        AddInt(p, "CoinNum", CoinNum);
        p.Set("PreUsedGoods", GoodsJson(PreUsedGoods));
        p.Set("InUsedGoods", GoodsJson(InUsedGoods));
        AddInt(p, "buyLifeCount", buyLifeCount);
        AddInt(p, "watchAdCount", watchAdCount);
        AddInt(p, "wheelGotLifeCount", wheelGotLifeCount);
        AddInt(p, "continuedWinRewardLevel", continuedWinRewardLevel);
    });
}

void TableBI::NoWayOut_Level(int LevelId, int RemainMoves) {
    Send("NoWayOut_Level", [&](Params& p) {
        AddInt(p, "LevelId", LevelId);
        AddInt(p, "RemainMoves", RemainMoves);
    });
}

void TableBI::Login(int Time) {
    Send("Login", [&](Params& p) { AddInt(p, "Time", Time); });
}

// Award comes last, so a null one still leaves Date and DayNum in the event.
void TableBI::Daily_Sign(int Date, int DayNum, BIText Award) {
    Send("Daily_Sign", [&](Params& p) {
        AddInt(p, "Date", Date);
        AddInt(p, "DayNum", DayNum);
        AddText(p, "Award", Award);
    });
}

// The first null version cuts off those after it: with a null OldAssetVersion the event holds the
// two app versions, even if NewAssetVersion is set.
void TableBI::Version_Updating(BIText OldAppVersion, BIText NewAppVersion, BIText OldAssetVersion,
                               BIText NewAssetVersion) {
    Send("Version_Updating", [&](Params& p) {
        AddText(p, "OldAppVersion", OldAppVersion);
        AddText(p, "NewAppVersion", NewAppVersion);
        AddText(p, "OldAssetVersion", OldAssetVersion);
        AddText(p, "NewAssetVersion", NewAssetVersion);
    });
}

void TableBI::Activity_Award(BIText ActId, BIText Award) {
    Send("Activity_Award", [&](Params& p) {
        AddText(p, "ActId", ActId);
        AddText(p, "Award", Award);
    });
}

void TableBI::Guild_succeed(int StepId) {
    Send("Guild_succeed", [&](Params& p) { AddInt(p, "StepId", StepId); });
}

// Has no parameters to form, so it skips Send and calls the sink directly with an empty
// dictionary. It therefore needs its own test for an unset sink, since calling an empty
// std::function throws.
void TableBI::Game_Start() {
    if (CurrentSink()) CurrentSink()("Game_Start", Params{});
}

// Action is formed first, so a null one drops the goods id and both amounts as well.
void TableBI::Goods(BIText Action, int GoodsId, std::int64_t NewNum, std::int64_t ChangeNum) {
    Send("Goods", [&](Params& p) {
        AddText(p, "Action", Action);
        AddInt(p, "GoodsId", GoodsId);
        AddInt(p, "NewNum", NewNum);
        AddInt(p, "ChangeNum", ChangeNum);
    });
}

// accountType is added first and survives a null accountId.
void TableBI::BindAccount(int accountType, BIText accountId) {
    Send("BindAccount", [&](Params& p) {
        AddInt(p, "accountType", accountType);
        AddText(p, "accountId", accountId);
    });
}

// A null msg also loses action, even when action has a value.
void TableBI::ErrorMsg(BIText msg, BIText action) {
    Send("ErrorMsg", [&](Params& p) {
        AddText(p, "msg", msg);
        AddText(p, "action", action);
    });
}

void TableBI::LimitGift(int type, int push, int giftId, std::int64_t coin, int intervalTime, int showTime) {
    Send("LimitGift", [&](Params& p) {
        AddInt(p, "type", type);
        AddInt(p, "push", push);
        AddInt(p, "giftId", giftId);
        AddInt(p, "coin", coin);
        AddInt(p, "intervalTime", intervalTime);
        AddInt(p, "showTime", showTime);
    });
}

void TableBI::Reviews(int type, int showNum, int showTime) {
    Send("Reviews", [&](Params& p) {
        AddInt(p, "type", type);
        AddInt(p, "showNum", showNum);
        AddInt(p, "showTime", showTime);
    });
}

} // namespace Framework::Tables
