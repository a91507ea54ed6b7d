#pragma once
#include <map>
#include <string>

#include "engine/anim/Tween.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/app/DateTime.h"
#include "src/storage/GrandTaskBo.h"
#include "src/ui/AnimatorPlus.h"

// The lobby's grand-task bar: the current step's count over its target, the step's reward, the time
// left until the grand task ends and, for a chest, a tip. After a won level it replays the level's
// step records one after another and finally opens one reward panel with every step reached. Inside
// a panel (IsInPanel) it shows no countdown and fetches nothing.
class GrandTaskBar : public Engine::Component {
public:
    static constexpr const char* RewardAnimStateShow = "GrandBarReward_Show";
    static constexpr const char* RewardPanelPath = "Prefab/GameUI/UILobby/UIGrandRewardPanel";
    static constexpr const char* GreenBarIconFolder = "Texture/GameIcon/GreenBarIcon/GreenBarIcon_";
    static constexpr const char* ChestIconFolder = "Texture/GameIcon/ChestIcon/ChestIcon_";
    static constexpr const char* ChestTipFolder = "Texture/GameIcon/ChestTip/ChestTip_";
    static constexpr int FillSound = 200039;
    static constexpr int StepSound = 200043;
    // After a reply whose grand task has ended already, the next fetch waits this long.
    static constexpr float RefetchSeconds = 60.0f;

    Engine::Handle<Engine::UI::Image> _progress;
    Engine::Handle<Engine::UI::Image> _taskIcon;
    Engine::Handle<Engine::UI::Text> _progressText;
    Engine::Handle<Engine::UI::Image> _rewardIcon;
    Engine::Handle<Engine::UI::Button> _rewardIconButton;
    Engine::Handle<Engine::UI::Text> _rewardText;
    Engine::Handle<Engine::UI::Text> _timeText;
    Engine::Handle<Engine::UI::Image> _chestTip;
    bool IsInPanel = false;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

    void PlayAnim();
    void InitUI();
    void UpdateProgress();
    void UpdateRewardItem(const std::string& rewardType, int amount);
    void CheckChestTip();
    void ShowChestTip();
    void RenderTime();
    void StartNew();
    void SwitchItem();
    void StartNewProgress();

    // The reward's amount as the bar writes it: "{0}分钟" for a buff, the number for coins, "X{0}"
    // otherwise, nothing for a chest.
    static std::string AmountText(const std::string& rewardType, int amount);
    // Time left of the grand task on the server's clock; zero once ended.
    static TimeSpan TimeLeft(const GrandTaskBo& task);
    // What the reward panel of the last replay was given (reward name → amount).
    const std::map<std::string, int>& LastRewards() const { return _lastRewards; }
    bool Replaying() const { return _replaying; }

    LV_FIELDS(GrandTaskBar, _progress, _taskIcon, _progressText, _rewardIcon, _rewardIconButton, _rewardText,
              _timeText, _chestTip, IsInPanel)

private:
    GrandTaskBo* Current() const;
    void OnRecordFilled();
    void OnRewardEvent(const std::string& name);
    void EndReplay();
    void SetMask(bool on);

    GrandTaskBo* _grandTask = nullptr;
    float _interval = 0;
    bool _hasBuff = false;
    Engine::Handle<Tavrin::Scripts::Animation::AnimatorPlus> _rewardAnimator;
    int _stateIndex = 0;
    bool _replaying = false;
    bool _maskOn = false;
    // Which of the reward animation's two events came for the record being switched.
    bool _switched = false;
    bool _progressed = false;
    std::string _chestKey;
    Engine::Sequence _fillSeq;
    Engine::Tween _tipHide;
    Engine::AudioSource _fillLoop;
    std::map<std::string, int> _lastRewards;
    bool _fetching = false;
    float _fetchWait = 0;
};
