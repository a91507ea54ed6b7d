/*
 * Builds JSON bodies for the game's remote calls, passes them through SendOnline to RpcSender, and
 * applies the replies to the player's values before the caller's callback runs. Init has to come
 * first, because it gives the sender its two failure handlers and makes it load the stored session
 * and the pending calls. A reply handler here signals an unusable reply by throwing; RpcSender
 * catches the exception and reports ReplyNotApplied, which comes back through OnDataError and
 * opens the data-error panel.
 */
#include "src/net/RpcLogic.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/Serializer.h"
#include "src/app/EventManager.h"
#include "src/net/LocalRecord.h"
#include "src/net/RpcResponseCode.h"
#include "src/net/RpcSender.h"
#include "src/net/TapTapLogic.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/ModelJson.h"
#include "src/storage/RewardItemConst.h"
#include "src/storage/TimeLogic.h"
#include "src/storage/UserLogic.h"
#include "src/ui/UIManager.h"

namespace {

// OnGameInit treats a player with this name like one with no name at all.
constexpr const char* kDefaultName = "玩家";

// Accepts integers only, so a text "5" or a 5.0 throws just as a missing member does. The
// exception is meant to leave the reply handler and be caught in RpcSender::CallHandler.
int64_t RequiredInteger(const Engine::Json& body, const char* name) {
    const Engine::Json& member = ModelJson::Member(body, name);
    if (!member.is_number_integer()) throw std::invalid_argument(std::string("the reply has no ") + name);
    return member.get<int64_t>();
}

} // namespace

void RpcLogic::Init() {
    // The sender keeps both lambdas after Init returns, so they hold a handle instead of `this`
    // and do nothing once this object is gone.
    Engine::Handle<RpcLogic> self(this);
    RpcSender::Inst()->Init(
        [self] {
            if (RpcLogic* logic = self.Get()) logic->OnNetworkError();
        },
        [self](int32_t code) {
            if (RpcLogic* logic = self.Get()) logic->OnDataError(code);
        });
}

void RpcLogic::SendOnline(const std::string& cmd, Engine::Json body,
                          std::function<void(const Engine::Json&)> callback,
                          std::function<void(int32_t)> onError) {
    // A body of another kind, null included, is replaced by an empty object, because the method
    // name can only be added to an object.
    if (!body.is_object()) body = Engine::Json::object();
    // Written last, whatever the caller put in.
    body.erase(RpcSender::KeyMethod);
    // The JSON keeps its members in insertion order, so assigning over a caller's own "method"
    // would leave it at its old place. Erasing it first is what moves it to the end.
    body[RpcSender::KeyMethod] = cmd;
    RpcSender::Inst()->SendMessage(std::move(body), std::move(callback), std::move(onError));
}

bool RpcLogic::NeedLogin() {
    return RpcSender::Inst()->NeedLogin();
}

void RpcLogic::FlushPendingRequests(Callback callback) {
    RpcSender::Inst()->FlushPendingRequests(std::move(callback));
}

void RpcLogic::OpenPanel(const std::string& path, const UIArgs& args) {
    if (m_openPanel) {
        m_openPanel(path, args);
        return;
    }
    UIManager* ui = UIManager::Inst();
    if (!ui) {
        Engine::Log::Error("RpcLogic: no UI to open " + path);
        return;
    }
    ui->ShowUI(path, false, args);
}

void RpcLogic::OnNetworkError() {
    OpenPanel(NetworkErrorPanel, {});
}

void RpcLogic::OnDataError(int32_t errCode) {
    // InvalidSk (110) is the one code that also drops the stored session; the others,
    // ReplyNotApplied (-1) included, only open the panel.
    if (errCode == RpcResponseCode::InvalidSk) RpcSender::Inst()->ClearSession();
    // std::any_cast matches the exact type, so whoever reads this argument has to ask for an int.
    OpenPanel(DataErrorPanel, UIArgs{std::any(static_cast<int>(errCode))});
}

// Static, so that it can be passed as an error handler without an object. It only logs, because on
// a first send the sender has already reported the code through OnDataError when this runs.
void RpcLogic::OnRpcError(int32_t errorCode) {
    Engine::Log::Error("on error|" + std::to_string(errorCode));
}

// The reply's body is ignored here: RpcSender::Classify has already taken the new session from the
// header, and the waiting calls have been sent again before onLogin runs.
void RpcLogic::Login(Callback onLogin) {
    SendOnline(RpcSender::RPCMethodLogin, Engine::Json::object(), [onLogin](const Engine::Json&) {
        if (onLogin) onLogin();
    });
}

// If OnGameInit throws, the callback does not run and the sender reports the reply as not applied.
void RpcLogic::GameInit(Callback callback) {
    Engine::Handle<RpcLogic> self(this);
    SendOnline("gameInit", Engine::Json::object(), [self, callback](const Engine::Json& body) {
        RpcLogic* logic = self.Get();
        if (!logic) return;
        logic->OnGameInit(body);
        if (callback) callback();
    });
}

void RpcLogic::OnGameInit(const Engine::Json& body) {
    TimeLogic::Inst()->OnGameInit(body);
    MetaLogic::Inst()->OnGameInit(body);
    UserLogic::Inst()->OnGameInit(body);
    if (m_hooks.TaskInit) m_hooks.TaskInit();
    if (m_hooks.GrandTaskInit) m_hooks.GrandTaskInit();
    if (m_hooks.StoryInit) m_hooks.StoryInit();
    UserBo& user = UserLogic::Inst()->User;
    TapTapLogic::Inst()->InitTapDb(user);

    // The server's name wins. The locally recorded one is used only when the server has none or
    // still has the default.
    const std::string& name = user.NickName();
    if (name.empty() || name == kDefaultName) {
        const LocalModel local = Net::LocalRecord::Read();
        if (!local.Nickname.empty()) {
            // Sent to the server and set locally straight after, without waiting for the reply.
            ChangeNickname(local.Nickname);
            user.NickName(local.Nickname);
        }
    }
}

// Both members are read and checked before anything is written, so a bad reply leaves the player's
// values as they were. The event fires once both are set, so its listeners see a matching pair,
// and the callback comes last.
void RpcLogic::ApplyLives(const Engine::Json& body, const Callback& callback) {
    const int64_t life = RequiredInteger(body, "life");
    const int64_t lifeUpdateTime = RequiredInteger(body, "lifeUpdateTime");
    // Checked before the narrowing cast, which would turn 3000000000 into -1294967296.
    if (life < INT32_MIN || life > INT32_MAX) throw std::invalid_argument("the reply's life is out of range");
    UserBo& user = UserLogic::Inst()->User;
    user.Energy(static_cast<int32_t>(life));
    user.LifeUpdateTime(lifeUpdateTime);
    EventManager::Fire(EventManagerType::LifeChanged);
    if (callback) callback();
}

void RpcLogic::StartLevel(const std::vector<int32_t>& propIds, Callback callback) {
    const UserBo& user = UserLogic::Inst()->User;
    Engine::Json body = Engine::Json::object();
    // Levels are sent from 1 upwards, so a stored 0 goes out as 1.
    body["level"] = std::max(user.Level(), 1);
    body["lifeBuff"] = user.HasBuff(RewardType::BuffLife);
    body["requestTime"] = TimeLogic::Inst()->Now();
    body["usedProps"] = propIds;
    // ApplyLives is static, so the handler captures only the callback and works even if this
    // object is gone by the time the reply arrives.
    SendOnline("startLevel", std::move(body),
               [callback](const Engine::Json& reply) { ApplyLives(reply, callback); });
}

// Unlike StartLevel, which reads the level and the life buff from the player's values, this sends
// both as the caller gives them.
void RpcLogic::PassLevel(bool win, int32_t level, int32_t coin, bool lifeBuff, int32_t grandTargetCount,
                         Callback callback) {
    Engine::Json body = Engine::Json::object();
    body["level"] = level;
    body["requestTime"] = TimeLogic::Inst()->Now();
    body["coin"] = coin;
    body["lifeBuff"] = lifeBuff;
    body["win"] = win;
    body["grandTargetCount"] = grandTargetCount;
    SendOnline("passLevel", std::move(body),
               [callback](const Engine::Json& reply) { ApplyLives(reply, callback); });
}

void RpcLogic::FetchGrandTask(Callback callback) {
    Engine::Handle<RpcLogic> self(this);
    SendOnline("fetchGrandTask", Engine::Json::object(), [self, callback](const Engine::Json& reply) {
        GrandTaskModel model = ModelJson::Read<GrandTaskModel>(ModelJson::Member(reply, "grandTask"));
        // Stored through UserLogic whether or not this object still exists; only the lobby hook
        // below depends on it.
        UserLogic::Inst()->User.UserExtend().GrandTask = model;
        if (RpcLogic* logic = self.Get(); logic && logic->m_hooks.UpdateGrandTask)
            logic->m_hooks.UpdateGrandTask(model);
        if (callback) callback();
    });
}

// Leaves the local name alone, so a caller that wants it changed at once sets it itself, as
// OnGameInit does.
void RpcLogic::ChangeNickname(const std::string& name) {
    SendOnline("changeNickname", Engine::Json{{"name", name}}, {});
}

// The callback is a bare confirmation without data. It does not run when the server refuses the
// purchase.
void RpcLogic::BuyBundle(int32_t bundleId, int32_t num, Callback callback) {
    Engine::Json body = Engine::Json::object();
    body["bundleId"] = bundleId;
    body["num"] = num;
    SendOnline(
        "buyBundle", std::move(body),
        [callback](const Engine::Json&) {
            if (callback) callback();
        },
        &RpcLogic::OnRpcError);
}

void RpcLogic::ChapterAction(const std::string& action, int32_t chapterId, int32_t taskId) {
    Engine::Json body = Engine::Json::object();
    body["action"] = action;
    body["chapterId"] = chapterId;
    body["taskId"] = taskId;
    SendOnline("chapterAction", std::move(body), {}, &RpcLogic::OnRpcError);
}

void RpcLogic::UseProp(int32_t propId, int32_t num) {
    Engine::Json body = Engine::Json::object();
    body["propId"] = propId;
    body["num"] = num;
    SendOnline("useProp", std::move(body), {});
}

void RpcLogic::CompleteTutorialStep(int32_t step) {
    SendOnline("completeTutorial", Engine::Json{{"step", step}}, {});
}

// The callback runs for refused codes too: an empty message means success, and any other text
// comes with empty rewards.
void RpcLogic::Redeem(const std::string& cdkey, RedeemCallback callback) {
    SendOnline("redeem", Engine::Json{{"cdkey", cdkey}}, [callback](const Engine::Json& reply) {
        const Engine::Json& statusMember = ModelJson::Member(reply, "status");
        // A missing or non-text status does not throw; it becomes an empty string and ends in the
        // last message below.
        const std::string status = statusMember.is_string() ? statusMember.get<std::string>() : std::string();
        RewardLogic::Rewards rewards;
        if (status == "OK") {
            std::vector<PropModel> props;
            const Engine::Json& propsMember = ModelJson::Member(reply, "props");
            if (!propsMember.is_null()) Engine::Serializer::FromJsonOrThrow(propsMember, props);
            for (const PropModel& prop : props) {
                const std::string name = RewardItemConst::GoodsIdToGoodsName(prop.PropId);
                // A prop without a goods name is left out while the rest are still credited.
                if (name.empty()) continue;
                // The same goods listed twice is credited with both counts.
                rewards[name] += prop.Num;
            }
            // Reached only after the whole list has been read, so a malformed list throws before
            // anything is credited.
            RewardLogic::Inst()->AddRewards(rewards);
            const Engine::Json& flag = ModelJson::Member(reply, "flag");
            // Only a flag of 1 or more replaces the stored one; a missing flag or a 0 keeps the
            // old value.
            if (flag.is_number_integer() && flag.get<int64_t>() >= 1)
                UserLogic::Inst()->User.UserExtend().Flag = flag.get<int64_t>();
        }
        std::string message;
        if (status == "OK")
            message = "";
        else if (status == "USED")
            message = "此兑换码已使用";
        else if (status == "INVALID")
            message = "此兑换码无效";
        else
            message = "此兑换码错误";
        if (callback) callback(message, status == "OK" ? rewards : RewardLogic::Rewards{});
    });
}

// Only sends the values; the local player's data is not changed here.
void RpcLogic::ResetData(int32_t coin, int32_t level, int32_t life, int32_t star, bool reset,
                         int32_t buffLife) {
    Engine::Json body = Engine::Json::object();
    body["coin"] = coin;
    body["level"] = level;
    body["life"] = life;
    body["star"] = star;
    body["reset"] = reset;
    body["buffLife"] = buffLife;
    SendOnline("resetData", std::move(body), {});
}
