#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/io/Json.h"
#include "src/app/D_MonoSingleton.h"
#include "src/storage/ChapterModel.h"
#include "src/storage/RewardLogic.h"
#include "src/ui/UIArgs.h"

// The catalogue of the game's remote calls: each builds one gateway body, names its method and
// applies the reply to the player's values before it calls the caller back. It also turns the
// sender's two failure reports into the two error panels.
class RpcLogic : public D_MonoSingleton<RpcLogic> {
public:
    static constexpr const char* NetworkErrorPanel = "Prefab/GameUI/Panel/UINetworkErrorPanel";
    static constexpr const char* DataErrorPanel = "Prefab/GameUI/Panel/UIDataErrorPanel";

    using Callback = std::function<void()>;
    using RedeemCallback =
        std::function<void(const std::string& message, const RewardLogic::Rewards& rewards)>;
    using PanelOpener = std::function<void(const std::string& path, const UIArgs& args)>;

    // What the lobby builds from a start-up reply once the player's values are in place, and what it
    // does with a new grand task. Set by the lobby; an empty step is skipped.
    struct LobbyHooks {
        Callback TaskInit;
        Callback GrandTaskInit;
        Callback StoryInit;
        std::function<void(const GrandTaskModel&)> UpdateGrandTask;
    };

    void Init();
    void SetLobbyHooks(LobbyHooks hooks) { m_hooks = std::move(hooks); }
    // Where the panels open: the UI manager unless set (tests record them instead).
    void SetPanelOpener(PanelOpener opener) { m_openPanel = std::move(opener); }

    void SendOnline(const std::string& cmd, Engine::Json body,
                    std::function<void(const Engine::Json&)> callback,
                    std::function<void(int32_t)> onError = {});
    bool NeedLogin();
    void FlushPendingRequests(Callback callback);

    void OnNetworkError();
    void OnDataError(int32_t errCode);
    static void OnRpcError(int32_t errorCode);

    void Login(Callback onLogin);
    void GameInit(Callback callback);
    void StartLevel(const std::vector<int32_t>& propIds, Callback callback);
    void PassLevel(bool win, int32_t level, int32_t coin, bool lifeBuff, int32_t grandTargetCount,
                   Callback callback);
    void FetchGrandTask(Callback callback);
    void ChangeNickname(const std::string& name);
    void BuyBundle(int32_t bundleId, int32_t num, Callback callback);
    void ChapterAction(const std::string& action, int32_t chapterId, int32_t taskId);
    void UseProp(int32_t propId, int32_t num);
    void CompleteTutorialStep(int32_t step);
    void Redeem(const std::string& cdkey, RedeemCallback callback);
    void ResetData(int32_t coin, int32_t level, int32_t life, int32_t star, bool reset, int32_t buffLife);

    // The start-up reply applied in order: server clock, global configuration, the player's values,
    // the lobby's state, the store platform's analytics, then the nickname. Throws when a step does.
    void OnGameInit(const Engine::Json& body);

private:
    void OpenPanel(const std::string& path, const UIArgs& args);
    static void ApplyLives(const Engine::Json& body, const Callback& callback);

    LobbyHooks m_hooks;
    PanelOpener m_openPanel;
};
