/*
 * Takes one reward from hidden, through a delayed pop-in, to a flight whose length is handed back
 * in seconds. Init has to come before Fly, because the stored reward type decides the route. Coins
 * leave as a group through RewardFx::FlyCoins, while other rewards run a single sequence of wait,
 * icon flight and landing callback. The pop-in and that sequence are linked to the game object.
 */
#include "src/lobby/GrandRewardItem.h"
#include "src/lobby/PanelParts.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/ActionBus.h"
#include "src/lobby/GiftBoxItem.h"
#include "src/lobby/RewardFx.h"
#include "src/storage/RewardItemConst.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(GrandRewardItem)

using Tavrin::Scripts::Animation::AnimatorPlus;
using Tavrin::Scripts::Animation::UGUICurvePathTween;

void GrandRewardItem::Awake() {
    FindParts();
}

// Fills only the handles that are still empty, so Init can call it again after Awake. Both effects
// are switched off on each call, which also resets an item that is filled anew.
void GrandRewardItem::FindParts() {
    Engine::GameObject* go = gameObject();
    if (!_root) _root = go->FindChild("root");
    Engine::GameObject* root = _root.Get();
    if (!_itemTrans && root) _itemTrans = root->FindChild("Item");
    Engine::GameObject* item = _itemTrans.Get();
    if (!_icon) _icon = RewardFx::Find<Engine::UI::Image>(item, "Icon");
    if (!_text) _text = RewardFx::Find<Engine::UI::Text>(item, "Text");
    if (!_animator && item) _animator = item->GetComponent<AnimatorPlus>();
    if (!_tween && root) _tween = root->GetComponent<UGUICurvePathTween>();
    if (root)
        for (const char* fx : {"booster_unlock_fx2", "Falldown_FX"})
            RewardFx::SetActive(root->FindChild(fx), false);
}

void GrandRewardItem::Init(const std::string& rewardType, int rewardAmount) {
    FindParts();
    _rewardType = rewardType;
    _rewardAmount = rewardAmount;
    if (auto* icon = _icon.Get()) icon->SetSprite(PanelParts::SpriteAt(IconFolder + rewardType));
    if (auto* text = _text.Get()) text->SetText(RewardItemConst::GetRewardAmountString(rewardType, rewardAmount));
}

void GrandRewardItem::Show(float delay) {
    RewardFx::SetActive(_itemTrans.Get(), false);
    Engine::Handle<GrandRewardItem> self(this);
    // A second Show drops the pending one, so the item appears once, after the newer delay.
    _show.Kill();
    _show = Engine::Tween::DelayedCall(delay, [self] {
        GrandRewardItem* me = self.Get();
        if (!me) return;
        RewardFx::SetActive(me->_itemTrans.Get(), true);
        if (auto* a = me->_animator.Get()) a->Play(ShowState, nullptr);
    });
    _show.SetLink(gameObject());
}

float GrandRewardItem::Fly(float delay) {
    if (RewardItemConst::IsCoin(_rewardType)) {
        RewardFx::SetActive(_itemTrans.Get(), false);
        return RewardFx::FlyCoins(gameObject(), _rewardAmount);
    }
    const bool life = RewardItemConst::IsLife(_rewardType);
    const bool prop = RewardItemConst::IsGameLevelProp(_rewardType);
    Engine::GameObject* root = _root.Get();
    Engine::GameObject* fx = root ? root->FindChild(life ? "Falldown_FX" : "booster_unlock_fx2") : nullptr;
    Engine::Log::Info("type:" + _rewardType + ", " + (fx ? fx->Name() : std::string("none")));
    UGUICurvePathTween* tween = _tween.Get();
    const float flight = tween ? tween->duration : 0.0f;
    // Only a game-level prop keeps the sequence open for its effect; a life shows one but adds no
    // time. With a delay of 0.2, a flight of 0.6 and a prop effect of 1.0, the result is 1.8
    // seconds.
    const float effect = prop ? RewardFx::EffectDuration(fx) : 0.0f;
    Engine::Sequence sequence = Engine::Tween::NewSequence();
    sequence.SetLink(gameObject());
    if (delay > 0) sequence.AppendInterval(delay);
    // Lives and game-level props show their effect; other rewards only disappear.
    RewardFx::FlyIcon(sequence, tween, _itemTrans.Get(), life || prop ? fx : nullptr, life);
    // The callback holds its own copy of the type and so never reaches back into the item.
    const std::string type = _rewardType;
    sequence.AppendCallback([type] {
        if (RewardItemConst::IsBuffReward(type)) ActionBus::Inst()->Send("CollectBuffReward");
        SoundPlay::PlaySFX(LandSound);
    });
    if (effect > 0) sequence.AppendInterval(effect);
    return delay + flight + effect;
}
