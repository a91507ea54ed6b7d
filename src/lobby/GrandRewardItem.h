#pragma once
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/AnimatorPlus.h"
#include "src/ui/CurvePathTween.h"

// One reward of the grand reward panel: it pops in after a delay and later flies to where it is
// counted (coins as a spinning coin group, lives to the top bar's lives, the rest to the start
// button; the reward buff tells the lobby it was collected).
class GrandRewardItem : public Engine::Component {
public:
    static constexpr const char* Path = "Prefab/Common/GrandRewardItem";
    static constexpr const char* IconFolder = "Texture/GameIcon/GreenBarIcon/GreenBarIcon_";
    static constexpr const char* ShowState = "GrandRewardItemAnim_Show";
    static constexpr int LandSound = 200038;

    Engine::Handle<Engine::UI::Image> _icon;
    Engine::Handle<Engine::UI::Text> _text;
    Engine::Handle<Tavrin::Scripts::Animation::AnimatorPlus> _animator;
    Engine::Handle<Engine::GameObject> _root;
    Engine::Handle<Tavrin::Scripts::Animation::UGUICurvePathTween> _tween;
    std::string _rewardType;
    int _rewardAmount = 0;
    Engine::Handle<Engine::GameObject> _itemTrans;

    void Init(const std::string& rewardType, int rewardAmount);
    // Hidden now, shown after `delay`.
    void Show(float delay);
    // Starts the flight after `delay`; returns the seconds it takes, the delay included.
    float Fly(float delay);

    const std::string& RewardType() const { return _rewardType; }
    bool Shown() const { return _itemTrans && _itemTrans->ActiveSelf(); }

    void Awake() override;

    LV_FIELDS(GrandRewardItem, _icon, _text, _root, _tween, _itemTrans)

private:
    void FindParts();
    Engine::Tween _show;
};
