#pragma once
#include <any>
#include <map>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "src/app/ActionPayloadVo.h"
#include "src/lobby/GrandTaskBar.h"
#include "src/lobby/NpcItem.h"
#include "src/lobby/StartButton.h"
#include "src/lobby/UIChapterButton.h"
#include "src/ui/BaseUI.h"

// The home panel: the town background with the story's characters and their tasks, the start button,
// the chapter button, the grand-task bar, the room and follow-gift buttons. Each time it is the top
// panel again it replays the last level's results (coins and stars, grand-task targets), then, with
// the clicks free again, announces a new booster, unlocks the grand task and offers the first
// character's tutorial, in that order.
class UILobby : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/UILobby/UILobby";
    static constexpr const char* Music = "bg_lobby";
    static constexpr const char* LevelRewardPath = "Prefab/Common/LobbyLevelReward";
    static constexpr const char* GrandTaskTargetPath = "Prefab/Common/GrandTaskTarget";
    static constexpr const char* NewPropPanelPath = "Prefab/GameUI/Panel/UINewPropPanel";
    static constexpr const char* GrandTaskStartPanelPath = "Prefab/GameUI/UILobby/UIGrandTaskStartPanel";
    static constexpr const char* TutorialPanelPath = "Prefab/Tutorial/UITutorialSimplePanel";
    static constexpr const char* BedroomPath = "Prefab/GameUI/UIMyBedroom/UIMyBedroom";
    static constexpr const char* FollowGiftPanelPath = "Prefab/GameUI/Panel/UIFollowGiftPanel";
    static constexpr const char* RewardPanelPath = "Prefab/GameUI/Panel/UIRewardPanel";
    static constexpr const char* NpcTutorialText = "这是剧情中的关键人物，点击一下看看吧！";
    static constexpr const char* NpcTutorialKey = "showNpcTutorial";
    // Whether a resume offers the first character's tutorial (the overlay pointing at "baba"); tests of
    // other lobby flows may switch it off.
    static inline bool OfferNpcTutorial = true;

    Engine::Handle<StartButton> startBtn;
    Engine::Handle<Engine::UI::Button> roomBtn;
    int testCount = 0;
    Engine::Handle<UIChapterButton> _chapterButton;
    Engine::Handle<GrandTaskBar> _grandTaskBar;
    Engine::Handle<Engine::UI::Button> _followGiftButton;
    std::map<std::string, Engine::Handle<NpcItem>> npcs;
    std::map<std::string, std::any> _state;

    void OnAwake() override;
    void OnStart() override;
    void OnResume() override;
    void OnPause() override;
    void OnClose() override;
    void OnDestroy() override;
    void OnDisable() override;

    void EnterScene();
    // Writes the account's coins, lives and stars into top bar items that do not count for themselves.
    void ShowAccountValues();
    void RefreshAllTask();
    void ProcessAction(const ActionPayloadVo& action);

    NpcItem* Npc(const std::string& name) const;
    // The background in use: "bg", or "bg_ipad" on a tablet.
    Engine::GameObject* Background() const { return _bg; }

    LV_FIELDS_DERIVED(UILobby, BaseUI, startBtn)

private:
    void AppendLevelReward(Engine::Sequence& sequence);
    void AppendGrandTaskFlight(Engine::Sequence& sequence);
    void AfterReplay();
    void CheckNewBooster(std::function<void()> next);
    void CheckGrandTaskActivation();
    void CheckTutorial();
    void ShowNpcTutorial();
    // Opens a panel and runs `next` when it closes, or at once (with an error line) when it does not open.
    void OpenThen(const std::string& path, UIArgs args, std::function<void()> next);
    void SetMask(bool on);
    void StopReplay();
    void OnRoom();
    void OnFollowGift();
    void OnRoleList();
    void OnBookcase();
    static int PlayerLevel();
    static int UnlockLevel();

    Engine::GameObject* _bg = nullptr;
    Engine::Sequence _resumeSeq;
    Engine::Sequence _actionSeq;
    Engine::Tween _tutorialWait;
    Engine::Handle<Engine::GameObject> _levelReward;
    bool _maskOn = false;
};
