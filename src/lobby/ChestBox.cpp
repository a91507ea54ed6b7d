/*
 * Plays a chest from its jump to the shrinking of its body, with the steps timed by animation
 * events. Init sets the two sprites and creates one item per entry of the content, so it has to
 * come before Open, whose animation spreads those items on "show_items". The opening effect hangs
 * on a separate event that Awake registers once for the component's life.
 */
#include "src/lobby/ChestBox.h"
#include "src/lobby/PanelParts.h"

#include "engine/anim/Ease.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/RewardFx.h"
#include "src/storage/RewardLogic.h"

LV_REGISTER_COMPONENT(ChestBox)

using Tavrin::Scripts::Animation::AnimatorPlus;
using Tavrin::Scripts::Animation::RadiusLayout;

void ChestBox::Awake() {
    Engine::GameObject* go = gameObject();
    if (!_root) _root = go->FindChild("root");
    Engine::GameObject* root = _root.Get();
    if (!_body) _body = RewardFx::Find<Engine::UI::Image>(root, "Body/Item/Box");
    if (!_head) _head = RewardFx::Find<Engine::UI::Image>(root, "Body/Item/Head");
    if (!_animator && root) _animator = root->GetComponent<AnimatorPlus>();
    if (!_radiusAnim) _radiusAnim = go->GetComponentInChildren<RadiusLayout>(true);
    if (auto* a = _animator.Get()) {
        a->Init();
        Engine::Handle<ChestBox> self(this);
        a->AddEventListener("show_open_fx", [self] {
            // The handle is checked on each event, so a callback that outlives the chest does
            // nothing.
            if (ChestBox* me = self.Get()) me->ShowOpenFx();
        });
    }
}

void ChestBox::Init(const std::string& chestKey) {
    const Framework::Tables::TableChest* meta = RewardLogic::GetChestMeta(chestKey);
    if (meta) {
        // The table's icon is a suffix: "Gold" would give "ChestIcon_Gold_box" for the body and
        // "ChestIcon_Gold_boxcover" for the lid.
        const std::string icon = IconFolder + std::string(meta->Icon.value_or(""));
        if (auto* body = _body.Get()) body->SetSprite(PanelParts::SpriteAt(icon + "_box"));
        if (auto* head = _head.Get()) head->SetSprite(PanelParts::SpriteAt(icon + "_boxcover"));
    }
    // An unknown chest has no content (the error line is the reward logic's).
    for (const auto& [name, amount] : RewardLogic::GetChestContent(chestKey))
        CreateItem(name, amount);
}

void ChestBox::Show() {
    if (auto* a = _animator.Get()) a->Play(JumpState, nullptr);
}

void ChestBox::Open() {
    if (_opened) return;
    // Set before the animation starts, so a second call during the opening cannot spread the items
    // twice.
    _opened = true;
    Engine::Handle<ChestBox> self(this);
    RewardFx::PlayAwaiting(_animator.Get(), OpenState, {{"show_items", [self] {
                                                              if (ChestBox* me = self.Get()) me->SpreadItems();
                                                          }}});
}

float ChestBox::HideBox() {
    Engine::GameObject* item = _root ? _root->FindChild("Body/Item") : nullptr;
    if (item) {
        _hide.Kill();
        _hide = Engine::DOScale(item->transform(), 0.0f, HideTime).SetEase(Engine::Ease::OutSine);
        // The tween is linked to the scaled item, not to the chest, because that is the object it
        // writes to.
        _hide.SetLink(item);
    }
    // The same time is returned when there is no item to shrink, so a caller's wait does not
    // depend on the prefab.
    return HideTime;
}

void ChestBox::ShowOpenFx() {
    Engine::GameObject* fx = _root ? _root->FindChild("Giftbox_openFX") : nullptr;
    if (!fx) return;
    fx->SetActive(true);
    if (auto* p = Engine::ParticleSystem::FindIn(fx)) p->Play();
}
