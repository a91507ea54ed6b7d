/*
 * Plays a one-shot effect that ends by destroying its own object. Awake finds the parts, Show
 * plays the animation, and the animation's callback starts Fly, which times flight, burst and
 * removal in one sequence. The delayed callbacks hold a Handle and test it, because the component
 * may be gone by the time they run.
 */
#include "src/lobby/UnlockBoosterEffect.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/RewardFx.h"
#include "src/ui/GameRuntimeGlobal.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(UnlockBoosterEffect)

using Tavrin::Scripts::Animation::AnimatorPlus;
using Tavrin::Scripts::Animation::UGUICurvePathTween;

void UnlockBoosterEffect::Awake() {
    Engine::GameObject* go = gameObject();
    Engine::GameObject* booster = go->FindChild("booster1");
    // A handle that is already set is kept; the lookup under "booster1" only fills an empty one.
    if (!_icon) _icon = RewardFx::Find<Engine::UI::Image>(booster, "icon");
    if (!_unlockDisappearPt && booster) _unlockDisappearPt = booster->FindChild("booster_unlock_fx2");
    _animator = go->GetComponent<AnimatorPlus>();
    if (auto* a = _animator.Get()) a->Init();
    RewardFx::SetActive(_unlockDisappearPt.Get(), false);
}

void UnlockBoosterEffect::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    Engine::UI::Image* icon = _icon.Get();
    if (!icon) return;
    icon->SetSprite(std::move(sprite));
    // The size is taken from the sprite, so a null sprite leaves the icon's size as it was.
    if (icon->Sprite()) icon->SetNativeSize();
}

void UnlockBoosterEffect::Show() {
    SoundPlay::PlaySFX(ShowSound);
    Engine::Handle<UnlockBoosterEffect> self(this);
    RewardFx::PlayAwaiting(_animator.Get(), ShowState, {}, [self] {
        if (UnlockBoosterEffect* me = self.Get()) me->Fly();
    });
}

void UnlockBoosterEffect::Fly() {
    Engine::GameObject* booster = gameObject()->FindChild("booster1");
    auto* tween = booster ? booster->GetComponent<UGUICurvePathTween>() : nullptr;
    // Without a tween the flight lasts 0 s and the burst follows at once. With a tween but no
    // target the icon stays put, yet the burst still waits for the full duration.
    const float flight = tween ? tween->duration : 0.0f;
    // Without a published start button the icon bursts where it is.
    if (auto target = RewardFx::TargetOf(GameRuntimeGlobal::GameStartButtonTransform); target && tween)
        tween->Play({target->x, target->y});
    Engine::GameObject* fx = _unlockDisappearPt.Get();
    const float effect = RewardFx::EffectDuration(fx);
    Engine::Handle<UnlockBoosterEffect> self(this);
    _fly.Kill();
    _fly = Engine::Tween::NewSequence();
    _fly.SetLink(gameObject());
    _fly.AppendInterval(flight);
    _fly.AppendCallback([self] {
        // Stands before the handle test, so the sound does not depend on the component still being
        // there.
        SoundPlay::PlaySFX(LandSound);
        UnlockBoosterEffect* me = self.Get();
        if (!me) return;
        if (Engine::GameObject* burst = me->_unlockDisappearPt.Get()) {
            burst->SetActive(true);
            if (auto* p = Engine::ParticleSystem::FindIn(burst)) p->Play();
        }
    });
    // The icon stays visible for the burst's first 0.05 s, so the particles have begun before it
    // vanishes.
    _fly.AppendInterval(0.05f);
    _fly.AppendCallback([self] {
        if (UnlockBoosterEffect* me = self.Get()) RewardFx::SetActive(me->_icon ? me->_icon->gameObject() : nullptr, false);
    });
    // Subtracts the 0.05 s already spent: an effect of 1.2 s leaves 1.15 s, so the object goes 1.2
    // s after landing. An effect of 0.05 s or less gives 0 instead of a negative interval.
    _fly.AppendInterval(effect > 0.05f ? effect - 0.05f : 0.0f);
    _fly.AppendCallback([self] {
        if (UnlockBoosterEffect* me = self.Get()) Engine::Object::Destroy(me->gameObject());
    });
}
