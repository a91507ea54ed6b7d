/*
 * Stages a reward showing as a chain of tweens and taps. SetData turns its argument into a reward
 * map and Build creates the items and chests under a group, then plays the intro. When that ends
 * OnShown hooks the first tap: OnOpenTap runs the chests one after another through OpenChest, and
 * OnCollectTap plays the hide animation and leads to FlyAll. FlyAll hands the group to the top
 * layer and closes the panel, so the flights no longer depend on it. Delayed callbacks hold
 * handles and check them, because the panel or a part may be gone by then.
 */
#include "src/lobby/UIGrandRewardPanel.h"

#include <algorithm>
#include <map>

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "src/lobby/RewardFx.h"
#include "src/storage/RewardItemConst.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(UIGrandRewardPanel)

using Tavrin::Scripts::Animation::AnimatorPlus;

namespace {

// Resets scale and local position after instantiation; rotation is left as the template has it.
void Place(Engine::GameObject* go, Engine::Vector3 position = {}) {
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition(position);
}

} // namespace

void UIGrandRewardPanel::OnAwake() {
    Engine::GameObject* go = gameObject();
    _animator = RewardFx::Find<AnimatorPlus>(go, "Info");
    if (auto* a = _animator.Get()) a->Init();
    _maskImage = RewardFx::Find<Engine::UI::Image>(go, "Mask");
    _maskButton = RewardFx::Find<Engine::UI::Button>(go, "Mask");
    _titleTrans = go->FindChild("Info/Title");
    _text = RewardFx::Find<Engine::UI::Text>(go, "Info/Text");
}

void UIGrandRewardPanel::SetData(const UIArgs& args) {
    RewardLogic::Rewards rewards;
    if (!args.empty()) {
        // Two argument types are accepted because any_cast matches the stored type exactly: a
        // std::map is converted, a Rewards value is copied. No argument builds an empty panel
        // without an error; any other type logs one first.
        if (const auto* map = std::any_cast<std::map<std::string, int>>(&args[0]))
            rewards = RewardLogic::Rewards(*map);
        else if (const auto* dic = std::any_cast<RewardLogic::Rewards>(&args[0]))
            rewards = *dic;
        else
            Engine::Log::Error("grand reward panel: the argument is no reward map");
    }
    Build(rewards);
}

void UIGrandRewardPanel::Build(const RewardLogic::Rewards& rewards) {
    // A closed panel comes back recycled: nothing of its last showing stays.
    UnhookTaps();
    _collecting = false;
    _chestGox = nullptr;
    _chests.clear();
    _rewardItems.clear();
    Engine::GameObject* parent = m_root ? m_root.Get() : gameObject();
    Engine::GameObject* group = Engine::InstantiateTemplate(GroupPath, parent);
    if (!group) {
        Engine::Log::Error(std::string("no reward group at ") + GroupPath);
        // A bare group stands in for the missing template, so items and chests still have a parent
        // that FlyAll can move and destroy.
        group = Engine::GameObject::Create("GrandRewardGroup", parent);
        group->AddComponent<Engine::UI::RectTransform>();
    }
    Place(group);
    _groupGo = group;
    Engine::GameObject* itemParent = group->FindChild("Items");
    if (!itemParent) itemParent = group;
    if (auto* t = _text.Get()) t->SetText(CollectText);

    std::vector<std::string> chestNames;
    for (const auto& [name, amount] : rewards) {
        // Chests are set aside and created after the loop, since their positions depend on how
        // many there are.
        if (RewardItemConst::IsChestType(name)) {
            chestNames.push_back(name);
            continue;
        }
        // A negative prop id marks a name that is no known reward; it is left out of the display.
        if (RewardItemConst::GetPropId(name) < 0) {
            Engine::Log::Error("reward " + name + " is no reward type; not shown");
            continue;
        }
        RewardFx::SetActive(_titleTrans.Get(), true);
        Engine::GameObject* go = Engine::InstantiateTemplate(GrandRewardItem::Path, itemParent);
        GrandRewardItem* item = go ? go->GetComponent<GrandRewardItem>() : nullptr;
        if (!item) {
            Engine::Log::Error(std::string("no grand reward item at ") + GrandRewardItem::Path);
            if (go) Engine::Object::Destroy(go);
            continue;
        }
        go->transform()->SetLocalScale({1, 1, 1});
        item->Init(name, amount);
        // The delay counts the items created so far, not the map entries, so a skipped reward
        // leaves no gap: the first pops in at 0 s, the second at 0.3 s, the third at 0.6 s.
        item->Show(ShowInterval * static_cast<float>(_rewardItems.size()));
        _rewardItems.emplace_back(item);
    }
    // Several chests stand side by side and open one after another.
    const float n = static_cast<float>(chestNames.size());
    for (size_t i = 0; i < chestNames.size(); ++i) {
        Engine::GameObject* go = Engine::InstantiateTemplate(ChestBox::Path, group);
        ChestBox* chest = go ? go->GetComponent<ChestBox>() : nullptr;
        if (!chest) {
            Engine::Log::Error(std::string("no chest at ") + ChestBox::Path);
            if (go) Engine::Object::Destroy(go);
            continue;
        }
        // Centres the row on the group, 320 units apart: two chests stand at -160 and 160, three
        // at -320, 0 and 320. The count is taken from the names, so a chest that could not be
        // created leaves its place empty.
        Place(go, {(static_cast<float>(i) - (n - 1) / 2) * 320.0f, 0, 0});
        chest->Init(chestNames[i]);
        if (auto* t = _text.Get()) t->SetText(OpenText);
        // With chests and plain rewards mixed, this loop runs last, so the title is hidden and the
        // text asks to open.
        RewardFx::SetActive(_titleTrans.Get(), false);
        chest->Show();
        _chests.emplace_back(chest);
        _chestGox = chest;
    }

    _sequence.Kill();
    _sequence = Engine::Tween::NewSequence();
    _sequence.SetLink(gameObject());
    if (auto* a = _animator.Get()) a->PlayIn(_sequence, ShowState);
    SoundPlay::PlaySFX(ShowSound);
    if (auto* mask = _maskImage.Get()) {
        mask->gameObject()->SetActive(true);
        // The mask keeps the alpha of its last showing, so it is set to 0 before it fades to 0.75
        // alongside the show animation.
        Engine::Color c = mask->Color();
        c.a = 0;
        mask->SetColor(c);
        _sequence.Join(Engine::DOFade(mask, 0.75f, 0.5f));
    } else {
        _sequence.AppendInterval(0.5f);
    }
    Engine::Handle<UIGrandRewardPanel> self(this);
    // Taps are hooked only once the intro has ended; a tap during it reaches no action of this
    // panel.
    _sequence.AppendCallback([self] {
        if (UIGrandRewardPanel* me = self.Get()) me->OnShown();
    });
}

// Leaves out chests that have been destroyed, so the result can be shorter than _chests.
std::vector<ChestBox*> UIGrandRewardPanel::Chests() const {
    std::vector<ChestBox*> out;
    for (const auto& h : _chests)
        if (ChestBox* c = h.Get()) out.push_back(c);
    return out;
}

std::vector<GrandRewardItem*> UIGrandRewardPanel::RewardItems() const {
    std::vector<GrandRewardItem*> out;
    for (const auto& h : _rewardItems)
        if (GrandRewardItem* item = h.Get()) out.push_back(item);
    return out;
}

void UIGrandRewardPanel::OnShown() {
    if (Chests().empty())
        HookTap(&UIGrandRewardPanel::OnCollectTap);
    else
        HookTap(&UIGrandRewardPanel::OnOpenTap);
}

void UIGrandRewardPanel::HookTap(void (UIGrandRewardPanel::*action)()) {
    Engine::UI::Button* button = _maskButton.Get();
    if (!button) {
        Engine::Log::Error("grand reward panel: no Mask to tap");
        return;
    }
    // The same delegate goes to the button and into _taps, which is how UnhookTaps later finds the
    // listener to remove.
    Engine::Delegate<void()> tap(this, action);
    button->OnClick().AddListener(tap);
    _taps.push_back(tap);
}

// Only the taps this panel hooked are removed; whatever else listens to the mask stays.
void UIGrandRewardPanel::UnhookTaps() {
    if (Engine::UI::Button* button = _maskButton.Get())
        for (const auto& tap : _taps)
            button->OnClick().RemoveListener(tap);
    _taps.clear();
}

void UIGrandRewardPanel::OnOpenTap() {
    UnhookTaps();
    OpenChest(0);
}

// Opens one chest and continues with the next when its event arrives. With two chests the calls
// are OpenChest(0), OpenChest(1) and OpenChest(2); the last is past the end, so it switches the
// text and hooks the collect tap. One tap therefore opens the whole row.
void UIGrandRewardPanel::OpenChest(size_t index) {
    const std::vector<ChestBox*> chests = Chests();
    if (index >= chests.size()) {
        if (auto* t = _text.Get()) t->SetText(CollectText);
        HookTap(&UIGrandRewardPanel::OnCollectTap);
        return;
    }
    ChestBox* chest = chests[index];
    Engine::Handle<UIGrandRewardPanel> self(this);
    // The flag is shared by all copies of the listener, so a chest that raises its event again
    // does not advance the chain twice.
    auto done = std::make_shared<bool>(false);
    // Hooked before Open so that an event raised during that call is not missed.
    chest->BoxEvent.AddListener([self, index, done](const std::string&) {
        if (*done) return;
        *done = true;
        if (UIGrandRewardPanel* me = self.Get()) me->OpenChest(index + 1);
    });
    chest->Open();
}

void UIGrandRewardPanel::OnCollectTap() {
    if (_collecting) return;
    _collecting = true;
    SoundPlay::PlaySFX(CollectSound);
    UnhookTaps();
    AnimatorPlus* animator = _animator.Get();
    // Without an animator the hide time is 0 and the flights start as soon as the sequence runs.
    const float hide = animator ? animator->GetDuration(HideState) : 0.0f;
    // Ends what is left of the intro sequence before the hide sequence takes its place.
    _sequence.Kill();
    _sequence = Engine::Tween::NewSequence();
    _sequence.SetLink(gameObject());
    if (animator)
        animator->PlayIn(_sequence, HideState);
    else
        _sequence.AppendInterval(hide);
    if (auto* mask = _maskImage.Get()) _sequence.Join(Engine::DOFade(mask, 0.1f, hide));
    Engine::Handle<UIGrandRewardPanel> self(this);
    _sequence.AppendCallback([self] {
        if (UIGrandRewardPanel* me = self.Get()) me->FlyAll();
    });
}

void UIGrandRewardPanel::FlyAll() {
    if (Engine::GameObject* title = _titleTrans.Get()) {
        title->SetActive(false);
        title->transform()->SetLocalScale({1, 1, 1});
    }
    RewardFx::SetActive(_maskImage ? _maskImage->gameObject() : nullptr, false);
    Engine::GameObject* group = _groupGo.Get();
    UIManager* ui = UIManager::Inst();
    if (group && ui && ui->GetTopLayer()) group->SetParent(ui->GetTopLayer()->gameObject(), true);

    const std::vector<ChestBox*> chests = Chests();
    const std::vector<GrandRewardItem*> items = RewardItems();
    float hide = 0;
    // HideBox starts the shrinking and returns its time; the slowest chest decides when the
    // content may fly.
    for (ChestBox* chest : chests)
        hide = std::max(hide, chest->HideBox());
    // The chests' content flies once they have shrunk; the plain rewards follow, 0.2 s apart, once
    // the last chest item has left (0.5 s).
    const float plainStart = chests.empty() ? 0.0f : hide + 0.5f;
    // Fly is given a delay from now, and its result is treated as the landing time on the same
    // clock. With a hide time of 0.4 s the plain rewards start at 0.9, 1.1 and 1.3 s; without
    // chests at 0, 0.2 and 0.4 s.
    float longest = 0;
    for (size_t i = 0; i < items.size(); ++i)
        longest = std::max(longest, items[i]->Fly(plainStart + FlyInterval * static_cast<float>(i)));
    // The group is on the top layer now and outlives the panel; it goes when the last flight lands.
    Engine::Handle<Engine::GameObject> groupH(group);
    auto destroyGroup = [groupH] {
        if (Engine::GameObject* g = groupH.Get()) Engine::Object::Destroy(g);
    };
    if (chests.empty()) {
        Engine::Tween::DelayedCall(longest, destroyGroup).SetLink(group);
    } else {
        // The handles are copied because the panel closes below and its next Build clears _chests.
        std::vector<Engine::Handle<ChestBox>> chestHandles(_chests);
        Engine::Tween::DelayedCall(hide, [chestHandles, groupH, destroyGroup, longest, hide] {
            float slowest = 0;
            for (const auto& h : chestHandles)
                if (ChestBox* chest = h.Get()) slowest = std::max(slowest, chest->FlyItemsToTarget(nullptr));
            // This runs after the hide time, so that part is taken off the plain rewards' landing
            // time. With hide 0.4, longest 2.0 and slowest 1.0 the group goes after another 1.6 s.
            // Without plain rewards longest is 0 and the chests' time decides.
            Engine::Tween::DelayedCall(std::max(slowest, longest - hide), destroyGroup).SetLink(groupH.Get());
        }).SetLink(group);
    }
    Close();
}

// Covers a close that did not come through the collect tap: leftover listeners on the mask would
// otherwise survive into the closed panel.
void UIGrandRewardPanel::OnClose() {
    UnhookTaps();
}
