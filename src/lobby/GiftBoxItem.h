#pragma once
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/ui/AnimatorPlus.h"
#include "src/ui/CircleLayoutGroup.h"
#include "src/ui/CurvePathTween.h"

// One good spread around a gift box or chest: it pops out, shows its amount (coins count up, buffs
// as a duration) and later flies to where it is counted: coins as a spinning coin group, lives to the
// top bar's lives, everything else to the lobby's start button.
class GiftBoxItem : public Engine::Component, public Tavrin::Scripts::Common::IAnimationItem {
public:
    static constexpr const char* Path = "Prefab/Common/GiftBoxItem";
    static constexpr const char* IconFolder = "Texture/GameIcon/RewardIcon/RewardIcon_";
    static constexpr const char* PopupState = "GiftBoxItemPopup";
    static constexpr const char* WaitState = "GiftBoxItemWait";
    static constexpr int CoinCountSound = 200021;
    // Seconds the coin amount takes to count up.
    static constexpr float CountUpTime = 0.5f;

    Engine::Handle<Engine::UI::Image> _icon;
    Engine::Handle<Engine::UI::Text> _text;
    Engine::Handle<Tavrin::Scripts::Animation::AnimatorPlus> _animator;
    std::string _goodsName;
    int _goodsAmount = 0;
    int _animAmount = 0;
    Engine::Handle<Tavrin::Scripts::Animation::UGUICurvePathTween> _tween;
    Engine::Handle<Engine::GameObject> _root;
    Engine::Handle<Engine::GameObject> _unlockDisappearPt;
    Engine::Vector3 _targetPos;

    // The icon's path for a good: a leading "Buff" is dropped ("BuffLife" shows "Life").
    static std::string IconPath(const std::string& goodsName);

    void Init(const std::string& goodsName, int goodsAmount);
    void Show();
    Engine::GameObject* GetGameObject() override { return gameObject(); }
    void OnAnimationEvent(const std::string& eventName) override;
    // Starts the flight after `delay`; returns the seconds it takes, the delay included.
    float FlyToTarget(float delay);

    const std::string& GoodsName() const { return _goodsName; }

    void Awake() override;
    void OnDestroy() override { _countUp.Kill(); }

    LV_FIELDS(GiftBoxItem, _icon, _text, _tween, _root, _unlockDisappearPt)

private:
    void FindParts();
    Engine::Tween _countUp;
};

namespace RewardFx {
// Flies a reward's icon along `tween` to where it is counted (lives to the top bar's lives, other
// goods to the start button; in place while that is not published), then hides `icon` and shows
// `effect`. A life raises the lives' change event. Used by the gift box items and the grand reward
// items.
void FlyIcon(Engine::Sequence& sequence, Tavrin::Scripts::Animation::UGUICurvePathTween* tween,
             Engine::GameObject* icon, Engine::GameObject* effect, bool life);
// A spinning coin group placed on `parent`, flying `amount` coins; returns its seconds (0 when the
// group template is missing).
float FlyCoins(Engine::GameObject* parent, int amount);
} // namespace RewardFx
