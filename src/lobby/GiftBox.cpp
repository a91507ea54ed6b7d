/*
 * Takes a gift box through showing, jumping, opening and shrinking, with two flags guarding the
 * order. Show creates the items and plays the first animation; its "ready_for_open" event allows
 * taps, and its end starts the jumping. A tap then opens the box, and "cover_out" spreads the
 * items made by Show.
 */
#include "src/lobby/GiftBox.h"

#include "engine/anim/Ease.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/RewardFx.h"
#include "src/ui/SoundPlay.h"

LV_REGISTER_COMPONENT(GiftBox)

using Tavrin::Scripts::Animation::AnimatorPlus;
using Tavrin::Scripts::Animation::RadiusLayout;

void GiftBox::Awake() {
    Engine::GameObject* go = gameObject();
    if (!_radiusAnim) _radiusAnim = go->GetComponentInChildren<RadiusLayout>(true);
    if (!_animatorPlus) _animatorPlus = go->GetComponent<AnimatorPlus>();
    if (!_button) _button = go->GetComponent<Engine::UI::Button>();
    if (auto* a = _animatorPlus.Get()) {
        a->Init();
        // "show_open_fx" has nothing to do here.
    }
    if (auto* b = _button.Get()) b->OnClick().AddListener({this, &GiftBox::OnClick});
}

void GiftBox::Show(const RewardLogic::Rewards& goods, const std::optional<std::vector<std::string>>& order) {
    std::vector<std::string> names;
    if (order) {
        names = *order;
    } else {
        for (const auto& [name, amount] : goods)
            names.push_back(name);
    }
    // Items are created in the order of this list, and a name listed twice is created twice, each
    // time with the full amount.
    for (const std::string& name : names) {
        const int* amount = goods.Find(name);
        if (!amount) {
            Engine::Log::Error("gift box: the display order names " + name + ", which is not among the goods");
            continue;
        }
        CreateItem(name, *amount);
    }
    Engine::Handle<GiftBox> self(this);
    RewardFx::PlayAwaiting(_animatorPlus.Get(), ShowState,
                           {{"ready_for_open", [self] {
                                 if (GiftBox* me = self.Get()) me->OnReady();
                             }}},
                           [self] {
                               if (GiftBox* me = self.Get()) me->WaitForOpen();
                           });
}

void GiftBox::OnReady() {
    // The flag makes "box_ready" go out at most once for this box.
    if (_ready) return;
    _ready = true;
    BoxEvent.Invoke(EventReady);
}

void GiftBox::WaitForOpen() {
    // Taps are allowed before the show animation ends, so the box may already be open here;
    // jumping now would replace the opening animation and bring the jump sound back.
    if (_opened) return;
    if (auto* a = _animatorPlus.Get()) a->Play(JumpState, nullptr);
    // The handle is about to be overwritten, and a sound still playing under it could no longer be
    // stopped from here.
    SoundPlay::StopSFX(_jumpAudio);
    _jumpAudio = SoundPlay::PlaySFX(JumpSound, true);
}

void GiftBox::OnClick() {
    Engine::Log::Info("CLick button success");
    // Readiness is checked only for taps; code that calls PlayGiftBoxOpen directly can open the
    // box earlier.
    if (_ready) PlayGiftBoxOpen();
}

void GiftBox::PlayGiftBoxOpen() {
    if (_opened) return;
    // Set before anything plays, so fast double taps give one sound and one spread.
    _opened = true;
    SoundPlay::StopSFX(_jumpAudio);
    _jumpAudio = {};
    SoundPlay::PlaySFX(OpenSound);
    Engine::Handle<GiftBox> self(this);
    RewardFx::PlayAwaiting(_animatorPlus.Get(), OpenState, {{"cover_out", [self] {
                                                                 if (GiftBox* me = self.Get()) me->SpreadItems();
                                                             }}});
}

void GiftBox::HideBox() {
    Engine::GameObject* body = gameObject()->FindChild("Body");
    if (!body) return;
    _hide.Kill();
    _hide = Engine::DOScale(body->transform(), 0.0f, 0.3f);
    _hide.SetLink(body);
}

void GiftBox::OnDestroy() {
    // Stops the jump sound of a box destroyed before it was opened.
    SoundPlay::StopSFX(_jumpAudio);
    RewardBox::OnDestroy();
}
