/*
 * Animates one reward item from its popup in the box to its flight to the target, and holds the
 * flight helpers in RewardFx. Init prepares the item hidden; the layout's started event pops it
 * up, and its completed event brings the text and the waiting state. FlyToTarget then sends coins
 * through a spin coin group and other goods along the curve tween, and returns the time to wait.
 * Nothing here grants goods; the landing only sends signals to the displays.
 */
#include "src/lobby/GiftBoxItem.h"
#include "src/lobby/PanelParts.h"

#include "engine/anim/Ease.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "src/app/ActionBus.h"
#include "src/app/DateTimeUtil.h"
#include "src/app/EventManager.h"
#include "src/lobby/RewardFx.h"
#include "src/lobby/SpinCoinGroup.h"
#include "src/storage/RewardItemConst.h"
#include "src/ui/GameRuntimeGlobal.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(GiftBoxItem)

using Tavrin::Scripts::Animation::AnimatorPlus;
using Tavrin::Scripts::Animation::UGUICurvePathTween;

namespace RewardFx {

// Appends three steps to the caller's sequence: start the flight, wait for its duration, then swap
// the icon for the effect. The caller may have put a delay in front, and the steps follow it.
void FlyIcon(Engine::Sequence& sequence, UGUICurvePathTween* tween, Engine::GameObject* icon,
             Engine::GameObject* effect, bool life) {
    const float flight = tween ? tween->duration : 0.0f;
    Engine::Handle<UGUICurvePathTween> path(tween);
    sequence.AppendCallback([path, life] {
        // The target is looked up when the flight starts, not when the sequence is built, so a
        // delay does not leave it with an old position.
        auto target = TargetOf(life ? GameRuntimeGlobal::TopLifeRectTransform
                                    : GameRuntimeGlobal::GameStartButtonTransform);
        // Without a target the icon stays where it is, but the wait and the landing step still
        // run, so the sequence ends in the same way.
        if (UGUICurvePathTween* t = path.Get(); t && target) t->Play({target->x, target->y});
    });
    sequence.AppendInterval(flight);
    // The objects may be destroyed during the flight, so the landing step holds handles and not
    // raw pointers.
    Engine::Handle<Engine::GameObject> iconH(icon), fxH(effect);
    sequence.AppendCallback([iconH, fxH, life] {
        SetActive(iconH.Get(), false);
        if (Engine::GameObject* fx = fxH.Get()) {
            fx->SetActive(true);
            if (auto* p = Engine::ParticleSystem::FindIn(fx)) p->Play();
        }
        // Fired on landing, so that listeners such as the energy counter refresh when the icon
        // arrives.
        if (life) EventManager::Fire(EventManagerType::LifeChanged);
    });
}

float FlyCoins(Engine::GameObject* parent, int amount) {
    Engine::GameObject* go = Engine::InstantiateTemplate(SpinCoinGroup::Path, parent);
    SpinCoinGroup* group = go ? go->GetComponent<SpinCoinGroup>() : nullptr;
    if (!group) {
        Engine::Log::Error(std::string("no spin coin group at ") + SpinCoinGroup::Path + "; coins sent at once");
        if (go) Engine::Object::Destroy(go);
        // With no group to animate the coins, the whole amount goes to the coin counter at once,
        // and 0 tells the caller there is no flight to wait for.
        ActionBus::Inst()->Send("UpdateCoin", amount);
        return 0;
    }
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    return group->PlayWithBigCoin(amount);
}

} // namespace RewardFx

std::string GiftBoxItem::IconPath(const std::string& goodsName) {
    // Buff goods share the icon of the plain goods: the first four letters are cut, so "BuffLife"
    // uses the icon "Life".
    const std::string name = goodsName.starts_with("Buff") ? goodsName.substr(4) : goodsName;
    return IconFolder + name;
}

void GiftBoxItem::Awake() {
    FindParts();
}

void GiftBoxItem::FindParts() {
    Engine::GameObject* go = gameObject();
    if (!_root) _root = go->FindChild("root");
    Engine::GameObject* root = _root.Get();
    if (!_icon) _icon = RewardFx::Find<Engine::UI::Image>(root, "Icon");
    if (!_text) _text = RewardFx::Find<Engine::UI::Text>(root, "Text");
    if (!_unlockDisappearPt && root) _unlockDisappearPt = root->FindChild("booster_unlock_fx2");
    if (!_animator && root) _animator = root->GetComponent<AnimatorPlus>();
    if (!_tween) _tween = go->GetComponent<UGUICurvePathTween>();
    RewardFx::SetActive(_unlockDisappearPt.Get(), false);
}

void GiftBoxItem::Init(const std::string& goodsName, int goodsAmount) {
    // Repeated here so that Init does not depend on Awake having run; handles already found are
    // kept.
    FindParts();
    _goodsName = goodsName;
    _goodsAmount = goodsAmount;
    _animAmount = 0;
    if (auto* t = _text.Get()) t->gameObject()->SetActive(false);
    if (auto* icon = _icon.Get()) {
        // Stays hidden until the layout starts this item, so it is not seen in the box before its
        // turn.
        icon->gameObject()->SetActive(false);
        icon->SetSprite(PanelParts::SpriteAt(IconPath(goodsName)));
    }
}

void GiftBoxItem::Show() {
    gameObject()->SetActive(true);
}

void GiftBoxItem::OnAnimationEvent(const std::string& eventName) {
    AnimatorPlus* animator = _animator.Get();
    if (eventName == Tavrin::Scripts::Animation::RadiusLayout::EventItemStarted) {
        // The root is shrunk to nothing before the icon is turned on, so the icon does not flash
        // at full size ahead of the popup.
        if (Engine::GameObject* root = _root.Get()) root->transform()->SetLocalScale({0, 0, 1});
        if (auto* icon = _icon.Get()) icon->gameObject()->SetActive(true);
        if (animator) animator->Play(PopupState, nullptr);
        return;
    }
    if (eventName != Tavrin::Scripts::Animation::RadiusLayout::EventItemCompleted) return;
    Engine::UI::Text* text = _text.Get();
    // Coins count up from 0 and leave early: their waiting state starts when the count completes,
    // while other goods enter it at once.
    if (RewardItemConst::IsCoin(_goodsName)) {
        if (text) {
            text->gameObject()->SetActive(true);
            text->SetText("0");
        }
        SoundPlay::PlaySFX(CoinCountSound);
        Engine::Handle<GiftBoxItem> self(this);
        _countUp.Kill();
        _countUp = Engine::Tween::Int(0, _goodsAmount, CountUpTime, [self](int v) {
                       GiftBoxItem* me = self.Get();
                       if (!me) return;
                       me->_animAmount = v;
                       if (auto* t = me->_text.Get()) t->SetText(std::to_string(v));
                   })
                       .SetEase(Engine::Ease::OutSine)
                       .OnComplete([self] {
                           GiftBoxItem* me = self.Get();
                           if (me && me->_animator) me->_animator->Play(WaitState, nullptr);
                       });
        _countUp.SetLink(gameObject());
        return;
    }
    // Only buffs get a text here, a time span made from the amount; other goods that are not coins
    // show the icon alone.
    if (RewardItemConst::IsBuffType(_goodsName) && text) {
        text->gameObject()->SetActive(true);
        text->SetText(Tavrin::Scripts::Common::DateTimeUtil::ShortTimeSpanToString(
            TimeSpan::Make(0, 0, _goodsAmount, 0)));
    }
    if (animator) animator->Play(WaitState, nullptr);
}

float GiftBoxItem::FlyToTarget(float delay) {
    Engine::GameObject* icon = _icon ? _icon->gameObject() : nullptr;
    if (RewardItemConst::IsCoin(_goodsName)) {
        RewardFx::SetActive(_text ? _text->gameObject() : nullptr, false);
        RewardFx::SetActive(icon, false);
        // Coins leave at once and the delay is not applied; the returned time comes from the coin
        // flight.
        return RewardFx::FlyCoins(gameObject(), _goodsAmount);
    }
    const bool life = RewardItemConst::IsLife(_goodsName);
    auto* tween = _tween.Get();
    Engine::Sequence sequence = Engine::Tween::NewSequence();
    sequence.SetLink(gameObject());
    if (delay > 0) sequence.AppendInterval(delay);
    RewardFx::FlyIcon(sequence, tween, icon, _unlockDisappearPt.Get(), life);
    // The sum covers the whole sequence and the effect after it: a delay of 0.2, a flight of 0.8
    // and an effect of 0.5 give 1.5 seconds.
    return (tween ? tween->duration : 0.0f) + delay + RewardFx::EffectDuration(_unlockDisappearPt.Get());
}
