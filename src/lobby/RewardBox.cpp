/*
 * Builds the goods items hidden, then reveals them through the radial layout and finally sends
 * them off to their targets. The items are held by handle, so one destroyed in between simply
 * drops out of the later steps. Both the layout's callback and the closing timer reach the box
 * through a handle as well, because either can come after the box is gone.
 */
#include "src/lobby/RewardBox.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "src/storage/RewardItemConst.h"

using Tavrin::Scripts::Animation::RadiusLayout;

GiftBoxItem* RewardBox::CreateItem(const std::string& name, int amount) {
    if (RewardItemConst::GetPropId(name) < 0) {
        Engine::Log::Error("reward " + name + " is no reward type; not shown");
        return nullptr;
    }
    // Without a layout the item hangs directly under the box, so it can still be shown.
    Engine::GameObject* parent = _radiusAnim ? _radiusAnim->gameObject() : gameObject();
    Engine::GameObject* go = Engine::InstantiateTemplate(GiftBoxItem::Path, parent);
    GiftBoxItem* item = go ? go->GetComponent<GiftBoxItem>() : nullptr;
    if (!item) {
        Engine::Log::Error(std::string("no gift box item at ") + GiftBoxItem::Path + " for " + name);
        // An instance without the GiftBoxItem component is useless here and would otherwise stay
        // behind in the scene.
        if (go) Engine::Object::Destroy(go);
        return nullptr;
    }
    item->Init(name, amount);
    go->transform()->SetLocalScale({1, 1, 1});
    go->transform()->SetLocalPosition({0, 0, 0});
    // Stays hidden until SpreadItems shows it.
    go->SetActive(false);
    _items.emplace_back(item);
    return item;
}

std::vector<GiftBoxItem*> RewardBox::Items() const {
    std::vector<GiftBoxItem*> out;
    for (const auto& h : _items)
        if (GiftBoxItem* item = h.Get()) out.push_back(item);
    return out;
}

void RewardBox::SpreadItems() {
    // One spread per box: a second call neither replays the layout nor raises the event again, and
    // ClearItems leaves the flag set.
    if (_spread) return;
    _spread = true;
    std::vector<Tavrin::Scripts::Common::IAnimationItem*> items;
    for (GiftBoxItem* item : Items()) {
        item->Show();
        items.push_back(item);
    }
    RadiusLayout* layout = _radiusAnim.Get();
    if (items.empty() || !layout) {
        if (!items.empty()) Engine::Log::Error(gameObject()->Name() + " has no radial layout; items stay put");
        // With nothing to move, the event is raised before SpreadItems returns, so listeners must
        // be added beforehand.
        BoxEvent.Invoke(EventOpened);
        return;
    }
    layout->SetItems(items);
    Engine::Handle<RewardBox> self(this);
    layout->Play([self] {
        if (RewardBox* me = self.Get()) me->BoxEvent.Invoke(EventOpened);
    });
}

float RewardBox::FlyItemsToTarget(std::function<void()> completion) {
    const std::vector<GiftBoxItem*> items = Items();
    const float n = static_cast<float>(items.size());
    float longest = 0;
    // With 4 items the delays are 0, 0.125, 0.25 and 0.375 s, so the last start stays below 0.5 s.
    // Without items the loop is skipped, n = 0 is never divided by, and longest stays 0.
    for (size_t i = 0; i < items.size(); ++i)
        longest = std::max(longest, items[i]->FlyToTarget(0.5f / n * static_cast<float>(i)));
    Engine::Handle<RewardBox> self(this);
    // A repeated call replaces the end timer still pending from the previous one.
    _flyEnd.Kill();
    // Not linked to the box: the completion must run even though the box is destroyed first.
    _flyEnd = Engine::Tween::DelayedCall(longest, [self, completion] {
        if (RewardBox* me = self.Get()) Engine::Object::Destroy(me->gameObject());
        if (completion) completion();
    });
    return longest;
}

void RewardBox::ClearItems() {
    if (RadiusLayout* layout = _radiusAnim.Get()) layout->Clear();
    _items.clear();
}

void RewardBox::OnDestroy() {
    BoxEvent.RemoveAllListeners();
}
