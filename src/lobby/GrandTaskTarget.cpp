/*
 * Shows a collected count, lets it fly towards the lobby's icon, and darkens the screen in
 * between. Awake finds the parts and measures the clip, Init must follow with the bar and count,
 * and PlayAnim then starts the clip. From there the clip's named events drive the work:
 * "show_mask" and "hide_mask" darken and release the screen, "show2x" swaps in the doubled count,
 * and "start_fly" launches the flight. The _maskShown flag ties the mask and the bar's temporary
 * parent together, so OnDestroy can undo both.
 */
#include "src/lobby/GrandTaskTarget.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/GrandTaskBar.h"
#include "src/lobby/RewardFx.h"
#include "src/storage/UserLogic.h"
#include "src/ui/GameRuntimeGlobal.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(GrandTaskTarget)

using Tavrin::Scripts::Animation::AnimatorPlus;
using Tavrin::Scripts::Animation::UGUICurvePathTween;

namespace {

// Looked up afresh at each use; gives null when the UI manager, its top mask or the Image is
// absent, and callers then skip the darkening.
Engine::UI::Image* TopMaskImage() {
    UIManager* ui = UIManager::Inst();
    Engine::UI::RectTransform* mask = ui ? ui->GetTopMask() : nullptr;
    return mask ? mask->gameObject()->GetComponent<Engine::UI::Image>() : nullptr;
}

} // namespace

// Fields already filled are kept and only empty ones are looked up by name. "FlyTarget" and its
// "root" come first because the other lookups hang on them.
void GrandTaskTarget::Awake() {
    Engine::GameObject* go = gameObject();
    if (!_flyTarget) _flyTarget = go->FindChild("FlyTarget");
    Engine::GameObject* fly = _flyTarget.Get();
    Engine::GameObject* root = fly ? fly->FindChild("root") : nullptr;
    if (!_tween && fly) _tween = fly->GetComponent<UGUICurvePathTween>();
    if (!_targetImage) _targetImage = RewardFx::Find<Engine::UI::Image>(root, "Item/Icon");
    if (!_text) _text = RewardFx::Find<Engine::UI::Text>(root, "Item/Text");
    if (!_icon2x && root) _icon2x = root->FindChild("Item/Icon2x");
    if (root) _animator = root->GetComponent<AnimatorPlus>();
    if (auto* a = _animator.Get()) a->Init();
    RewardFx::SetActive(_icon2x.Get(), false);
    // Both effects start switched off: PlayAnim turns on "award_fx", and the landing turns on
    // "Falldown_FX".
    for (const char* fx : {"award_fx", "Falldown_FX"})
        RewardFx::SetActive(root ? root->FindChild(fx) : nullptr, false);
    AnimatorPlus* a = _animator.Get();
    // The reported duration is flight plus clip, so a 0.6 s path and a 1.5 s clip give 2.1 s. A
    // missing part counts as zero.
    _duration = (_tween ? _tween->duration : 0.0f) + (a ? a->GetDuration(AnimStateName) : 0.0f);
}

bool GrandTaskTarget::Doubled() const {
    UserLogic* user = UserLogic::Inst();
    return user && user->User.GetBuffTimeSpan("BuffReward") > TimeSpan{};
}

void GrandTaskTarget::Init(GrandTaskBar* bar, int count) {
    _lobbyGrandBar = bar;
    _count = count;
    if (auto* t = _text.Get()) t->SetText(std::to_string(count));
    RewardFx::SetActive(_targetImage ? _targetImage->gameObject() : nullptr, true);
    // The colour is taken here, before ShowMask changes the mask's alpha.
    if (Engine::UI::Image* mask = TopMaskImage()) _maskPrevColor = mask->Color();
    // The parent must be remembered now, since once ShowMask has moved the bar its own Parent() is
    // the top layer.
    _grandBarParent = bar && bar->transform()->Parent() ? bar->transform()->Parent()->gameObject() : nullptr;
    // The buff is read once and kept, so the clip PlayAnim picks matches the duration worked out
    // here even if the buff runs out in between.
    _doubled = Doubled();
    if (_doubled) {
        AnimatorPlus* a = _animator.Get();
        _duration = (_tween ? _tween->duration : 0.0f) + (a ? a->GetDuration(Anim2xStateName) : 0.0f);
    }
}

void GrandTaskTarget::PlayAnim() {
    SoundPlay::PlaySFX(ShowSound);
    Engine::GameObject* root = _animator ? _animator->gameObject() : nullptr;
    RewardFx::SetActive(root ? root->FindChild("award_fx") : nullptr, true);
    Engine::Handle<GrandTaskTarget> self(this);
    // Wraps a member function as an event handler holding only a handle, so an event that arrives
    // after this component has gone does nothing.
    auto step = [self](void (GrandTaskTarget::*action)()) {
        return [self, action] {
            if (GrandTaskTarget* me = self.Get()) (me->*action)();
        };
    };
    RewardFx::EventHandlers handlers{{"show_mask", step(&GrandTaskTarget::ShowMask)}};
    if (_doubled) {
        RewardFx::SetActive(_icon2x.Get(), true);
        SoundPlay::PlaySFX(DoubleSound);
        handlers.emplace_back("show2x", step(&GrandTaskTarget::OnShow2x));
    }
    handlers.emplace_back("hide_mask", step(&GrandTaskTarget::HideMask));
    handlers.emplace_back("start_fly", step(&GrandTaskTarget::StartFly));
    RewardFx::PlayAwaiting(_animator.Get(), _doubled ? Anim2xStateName : AnimStateName, std::move(handlers));
}

void GrandTaskTarget::OnShow2x() {
    SoundPlay::PlaySFX(DoubleShowSound);
    if (auto* t = _text.Get()) {
        t->SetText(std::to_string(_count * 2));
        t->SetColor(DoubleColor);
    }
}

// Repeated events are ignored. The flag is set only once a mask is found, so without one the bar
// stays where it is and HideMask has nothing to undo.
void GrandTaskTarget::ShowMask() {
    if (_maskShown) return;
    UIManager* ui = UIManager::Inst();
    Engine::UI::Image* mask = TopMaskImage();
    if (!mask || !ui) return;
    _maskShown = true;
    mask->gameObject()->SetActive(true);
    _maskFade.Kill();
    _maskFade = Engine::DOFade(mask, MaskAlpha, MaskFade);
    // The bar stands above the darkening while the count flies into it.
    GrandTaskBar* bar = _lobbyGrandBar.Get();
    if (bar && ui->GetTopLayer()) bar->transform()->SetParent(ui->GetTopLayer(), true);
}

// Clearing the flag first means the "hide_mask" event and OnDestroy together undo the change only
// once.
void GrandTaskTarget::HideMask() {
    if (!_maskShown) return;
    _maskShown = false;
    _maskFade.Kill();
    if (Engine::UI::Image* mask = TopMaskImage()) {
        mask->gameObject()->SetActive(false);
        mask->SetColor(_maskPrevColor);
        _maskFade = Engine::DOFade(mask, 0.0f, MaskFade);
    }
    // The bar goes back only if both it and its remembered parent still exist.
    GrandTaskBar* bar = _lobbyGrandBar.Get();
    if (Engine::GameObject* parent = _grandBarParent.Get(); bar && parent)
        bar->transform()->SetParent(parent->transform(), true);
}

// Runs the flight and then the landing on one sequence: wait for the path, show the burst and hide
// the item, wait for the burst, hide the whole fly object. Without a tween the flight time is zero
// and the landing follows at once.
void GrandTaskTarget::StartFly() {
    Engine::GameObject* fly = _flyTarget.Get();
    UGUICurvePathTween* tween = _tween.Get();
    const float flight = tween ? tween->duration : 0.0f;
    // Outside the lobby nobody has published the icon: the count ends where it is.
    if (auto target = RewardFx::TargetOf(GameRuntimeGlobal::GrandTaskIconTransform); target && tween)
        tween->Play({target->x, target->y});
    SoundPlay::PlaySFX(FlySound);
    Engine::GameObject* root = _animator ? _animator->gameObject() : nullptr;
    Engine::Handle<Engine::GameObject> rootH(root), flyH(fly);
    Engine::GameObject* fx = root ? root->FindChild("Falldown_FX") : nullptr;
    const float effect = RewardFx::EffectDuration(fx);
    // A second "start_fly" replaces the running sequence instead of landing twice.
    _fly.Kill();
    _fly = Engine::Tween::NewSequence();
    _fly.SetLink(gameObject());
    _fly.AppendInterval(flight);
    // The callbacks hold handles to the objects, not to this component, and look the burst up
    // again when the flight ends.
    _fly.AppendCallback([rootH] {
        SoundPlay::PlaySFX(LandSound);
        Engine::GameObject* r = rootH.Get();
        if (!r) return;
        if (Engine::GameObject* landing = r->FindChild("Falldown_FX")) {
            landing->SetActive(true);
            if (auto* p = Engine::ParticleSystem::FindIn(landing)) p->Play();
        }
        RewardFx::SetActive(r->FindChild("Item"), false);
    });
    _fly.AppendInterval(effect);
    _fly.AppendCallback([flyH] { RewardFx::SetActive(flyH.Get(), false); });
}

// Going before "hide_mask" must not leave the screen darkened or the bar on the top layer.
void GrandTaskTarget::OnDestroy() {
    _fly.Kill();
    if (_maskShown) HideMask();
}
