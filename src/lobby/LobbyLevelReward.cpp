/*
 * Plays a level's reward as a star, a group of coins and a text, each on its own timing. Awake
 * gathers the parts and the duration, Init sets the amount, and ShowStar starts the star's clip.
 * The clip's "star_fly" event then launches the star, the coins and the text together. PlayCoins
 * also starts the timer that destroys the object, so without that event nothing here removes it.
 */
#include "src/lobby/LobbyLevelReward.h"

#include <algorithm>

#include "engine/anim/Ease.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TransformTweens.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "src/app/ActionBus.h"
#include "src/lobby/RewardFx.h"
#include "src/ui/GameRuntimeGlobal.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(LobbyLevelReward)

using Tavrin::Scripts::Animation::AnimatorPlus;
using Tavrin::Scripts::Animation::UGUICurvePathTween;

void LobbyLevelReward::Awake() {
    Engine::GameObject* go = gameObject();
    _starTrans = go->FindChild("Star");
    _coinTrans = go->FindChild("Coin");
    Engine::GameObject* star = _starTrans.Get();
    Engine::GameObject* coin = _coinTrans.Get();
    if (!_coinText) _coinText = RewardFx::Find<Engine::UI::Text>(coin, "Text");
    if (star) {
        _starAnim = RewardFx::Find<AnimatorPlus>(star, "root");
        _starTween = star->GetComponent<UGUICurvePathTween>();
        _tailPt = star->FindChild("root/StarFly_FX");
        _downPt = star->FindChild("root/Falldown_FX");
        if (!_starImage) _starImage = RewardFx::Find<Engine::UI::Image>(star, "root/StarImage");
    }
    if (coin) _spinCoinGroup = coin->GetComponentInChildren<SpinCoinGroup>(true);
    // The tail is shown at departure and the burst at landing, so both start hidden.
    RewardFx::SetActive(_tailPt.Get(), false);
    RewardFx::SetActive(_downPt.Get(), false);
    if (auto* group = _spinCoinGroup.Get()) group->Init();
    if (auto* a = _starAnim.Get()) {
        a->Init();
        // The listener holds a handle, so a late "star_fx" event does nothing once the component
        // has gone.
        Engine::Handle<LobbyLevelReward> self(this);
        a->AddEventListener("star_fx", [self] {
            if (LobbyLevelReward* me = self.Get()) me->ShowStarFx();
        });
    }
    // Star and coins fly at the same time, so the longer one counts: 0.8 s and 1.2 s give 1.2 s. A
    // missing part counts as zero.
    _duration = std::max(_starTween ? _starTween->duration : 0.0f,
                         _spinCoinGroup ? _spinCoinGroup->TotalDuration : 0.0f);
}

void LobbyLevelReward::Init(int coinNum) {
    _rewardCoinNum = coinNum;
    if (auto* t = _coinText.Get()) {
        t->SetText("+" + std::to_string(coinNum));
        // The text starts at zero scale, which keeps it unseen until PlayText scales it up.
        t->transform()->SetLocalScale({0, 0, 1});
    }
}

void LobbyLevelReward::ShowStar() {
    if (auto* group = _spinCoinGroup.Get()) group->HideBigCoin();
    Engine::Handle<LobbyLevelReward> self(this);
    RewardFx::PlayAwaiting(_starAnim.Get(), StarShowState, {{"star_fly", [self] {
                                                                 LobbyLevelReward* me = self.Get();
                                                                 // _flying is never cleared, so a repeated event
                                                                 // cannot send the counters' updates twice; one
                                                                 // object plays one reward.
                                                                 if (!me || me->_flying) return;
                                                                 me->_flying = true;
                                                                 me->PlayStarFly();
                                                                 me->PlayCoins();
                                                                 me->PlayText();
                                                             }}});
}

// The landing is timed by the sequence, not by the tween, so "UpdateStar" is still sent when there
// is no path or no target.
void LobbyLevelReward::PlayStarFly() {
    UGUICurvePathTween* tween = _starTween.Get();
    const float flight = tween ? tween->duration : 0.0f;
    // Without a published counter the star lands where it is.
    if (auto target = RewardFx::TargetOf(GameRuntimeGlobal::TopStarRectTransform); target && tween)
        tween->Play({target->x, target->y});
    SoundPlay::PlaySFX(StarFlySound);
    RewardFx::SetActive(_tailPt.Get(), true);
    Engine::Handle<LobbyLevelReward> self(this);
    _star.Kill();
    _star = Engine::Tween::NewSequence();
    _star.SetLink(gameObject());
    _star.AppendInterval(flight);
    _star.AppendCallback([self] {
        // Sent before the handle check: the counter's update does not depend on the star's own
        // parts.
        ActionBus::Inst()->Send("UpdateStar", 1);
        SoundPlay::PlaySFX(StarLandSound);
        LobbyLevelReward* me = self.Get();
        if (!me) return;
        RewardFx::SetActive(me->_starImage ? me->_starImage->gameObject() : nullptr, false);
        RewardFx::SetActive(me->_tailPt.Get(), false);
        if (Engine::GameObject* down = me->_downPt.Get()) {
            down->SetActive(true);
            if (auto* p = Engine::ParticleSystem::FindIn(down)) p->Play();
        }
    });
}

// The coin group is given the whole amount to fly; without a group the amount goes straight to the
// counter, so the player's total still moves.
void LobbyLevelReward::PlayCoins() {
    SoundPlay::PlaySFX(CoinsSound);
    RewardFx::SetActive(_coinTrans.Get(), true);
    if (auto* group = _spinCoinGroup.Get())
        group->PlayOnlySpinCoins(_rewardCoinNum);
    else
        ActionBus::Inst()->Send("UpdateCoin", _rewardCoinNum);
    Engine::Handle<Engine::GameObject> self(gameObject());
    _end.Kill();
    _end = Engine::Tween::NewSequence();
    _end.SetLink(gameObject());
    // The removal timer starts with the coins, not with ShowStar. With a _duration of 1.2 s the
    // object goes 1.7 s after the "star_fly" event.
    _end.AppendInterval(_duration + Linger);
    _end.AppendCallback([self] {
        if (Engine::GameObject* go = self.Get()) Engine::Object::Destroy(go);
    });
}

// Grows, holds, settles and fades in 0.5 + 0.8 + 0.1 + 0.3 = 1.7 s. PlayCoins' removal timer runs
// independently of this, so changes to these times must be weighed against _duration + Linger.
void LobbyLevelReward::PlayText() {
    Engine::UI::Text* text = _coinText.Get();
    if (!text) return;
    _text.Kill();
    _text = Engine::Tween::NewSequence();
    _text.SetLink(gameObject());
    _text.Append(Engine::DOScale(text->transform(), 1.1f, 0.5f).SetEase(Engine::Ease::InSine));
    _text.AppendInterval(0.8f);
    _text.Append(Engine::DOScale(text->transform(), 1.0f, 0.1f).SetEase(Engine::Ease::OutSine));
    _text.Append(Engine::DOFade(text, 0.0f, 0.3f).SetEase(Engine::Ease::OutSine));
    _text.AppendCallback([] { Engine::Log::Info("Text Done"); });
}

// Runs on the clip's "star_fx" event and places a separate effect at the star's position, under
// the tip layer when there is one. A missing effect is logged and the rest of the reward carries
// on.
void LobbyLevelReward::ShowStarFx() {
    UIManager* ui = UIManager::Inst();
    Engine::GameObject* layer = ui && ui->GetTipLayer() ? ui->GetTipLayer()->gameObject() : nullptr;
    // Loaded through the shared loader, which keeps the template once read.
    Engine::GameObject* fx = UIRes::LoadObject(StarFxPath);
    if (!fx) {
        Engine::Log::Error(std::string("no star effect at ") + StarFxPath);
        return;
    }
    if (layer) fx->SetParent(layer, false);
    fx->transform()->SetLocalScale({1, 1, 1});
    // The position is set after the parent and scale, so the effect ends up on the star whatever
    // layer it was put under.
    if (Engine::GameObject* star = _starTrans.Get()) fx->transform()->SetPosition(star->transform()->Position());
    const float seconds = RewardFx::EffectDuration(fx);
    Engine::Handle<Engine::GameObject> handle(fx);
    Engine::Tween::DelayedCall(seconds, [handle] {
        if (Engine::GameObject* go = handle.Get()) Engine::Object::Destroy(go);
    }).SetLink(fx);
}
