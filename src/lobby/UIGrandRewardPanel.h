#pragma once
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Delegate.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/lobby/ChestBox.h"
#include "src/lobby/GrandRewardItem.h"
#include "src/storage/RewardLogic.h"
#include "src/ui/AnimatorPlus.h"
#include "src/ui/BaseUI.h"

// Presents rewards already granted (the grand task's reached steps, a gift code): plain rewards pop in
// 0.3 s apart, chests wait to be opened by a tap on the mask; the next tap collects, and every reward
// shown flies to where it is counted, the chests' content first.
// Argument: the rewards, a map from reward name to amount.
class UIGrandRewardPanel : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/GameUI/UILobby/UIGrandRewardPanel";
    static constexpr const char* GroupPath = "Prefab/Common/GrandRewardGroup";
    static constexpr const char* ShowState = "GrandRewardPanelAnim_Show";
    static constexpr const char* HideState = "GrandRewardPanelAnim_Hide";
    static constexpr const char* CollectText = "点击领取";
    static constexpr const char* OpenText = "点击打开";
    static constexpr const char* CollectSound = "Audio/Sound/button_normal";
    static constexpr int ShowSound = 200046;
    // Seconds between plain rewards popping in, and between their flights.
    static constexpr float ShowInterval = 0.3f;
    static constexpr float FlyInterval = 0.2f;

    Engine::Handle<Tavrin::Scripts::Animation::AnimatorPlus> _animator;
    Engine::Handle<Engine::UI::Image> _maskImage;
    Engine::Handle<Engine::UI::Button> _maskButton;
    Engine::Handle<Engine::GameObject> _titleTrans;
    Engine::Handle<Engine::GameObject> _groupGo;
    std::vector<Engine::Handle<GrandRewardItem>> _rewardItems;
    // The last chest of the rewards (the others open before it, in turn).
    Engine::Handle<ChestBox> _chestGox;
    Engine::Handle<Engine::UI::Text> _text;

    void SetData(const UIArgs& args) override;
    void OnAwake() override;
    void OnClose() override;

    std::vector<ChestBox*> Chests() const;
    std::vector<GrandRewardItem*> RewardItems() const;
    Engine::GameObject* Group() const { return _groupGo.Get(); }

private:
    void Build(const RewardLogic::Rewards& rewards);
    void OnShown();
    void HookTap(void (UIGrandRewardPanel::*action)());
    void UnhookTaps();
    void OnOpenTap();
    void OpenChest(size_t index);
    void OnCollectTap();
    void FlyAll();

    std::vector<Engine::Handle<ChestBox>> _chests;
    std::vector<Engine::Delegate<void()>> _taps;
    bool _collecting = false;
    Engine::Sequence _sequence;
};
