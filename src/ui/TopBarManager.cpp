/*
 * Builds the shared top bar once, indexes its items by type and switches them on or off by bit
 * flags. ShowTopBar is what triggers the build here; the other methods work on the index as it
 * stands and find nothing before that.
 */
#include "src/ui/TopBarManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/GameConfig.h"
#include "src/ui/TopBarItem.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(TopBarManager)

void TopBarManager::InitContent() {
    if (Inited) return;
    topbarItems.clear();
    Engine::GameObject* bar = UIRes::LoadObject(TopBarPath);
    if (bar) {
        Engine::GameObject* tips = gameObject()->FindChild("Canvas/Tips");
        bar->SetParent(tips ? tips : gameObject(), false);
    }
    // Set even if the template did not load, so later calls do not load it again.
    Inited = true;
    for (TopBarItem* item : gameObject()->GetComponentsInChildren<TopBarItem>(false)) {
        // Hidden before the duplicate test, so a second item of a type stays hidden as well: it
        // never enters the map that ShowTopBar walks.
        item->gameObject()->SetActive(false);
        if (topbarItems.count(item->topBarType)) {
            Engine::Log::Error("Top bar: a second item of type " +
                               std::to_string(static_cast<int>(item->topBarType)));
            continue;
        }
        topbarItems[item->topBarType] = item;
    }
    // On iPad both sides shrink to 0.7 and shift: a left x of 100 becomes -20, a right x of 100
    // becomes 160.
    if (bar && GameConfig::IsIpad()) {
        if (Engine::GameObject* left = bar->FindChild("LeftRect")) {
            Engine::Transform* t = left->transform();
            t->SetLocalScale({0.7f, 0.7f, 1});
            Engine::Vector3 p = t->LocalPosition();
            t->SetLocalPosition({p.x - 120, p.y, p.z});
        }
        if (Engine::GameObject* right = bar->FindChild("RightRect")) {
            Engine::Transform* t = right->transform();
            t->SetLocalScale({0.7f, 0.7f, 1});
            Engine::Vector3 p = t->LocalPosition();
            t->SetLocalPosition({p.x + 60, p.y, p.z});
        }
    }
}

void TopBarManager::ShowTopBar(TopBarType topBarType) {
    InitContent();
    // Each item is set either way, so those of the previous panel go off. For Coin | Star (5),
    // Energy (2) gives 0 and hides, Star (4) shows.
    for (auto& [type, item] : topbarItems)
        if (TopBarItem* i = item.Get()) i->gameObject()->SetActive(HasAny(topBarType, type));
}

void TopBarManager::HideTopBar(TopBarType /*topBarType*/) {
    if (!Inited) return;
    for (auto& [type, item] : topbarItems)
        if (TopBarItem* i = item.Get()) i->gameObject()->SetActive(false);
}

TopBarItem* TopBarManager::GetItem(TopBarType type) const {
    auto it = topbarItems.find(type);
    return it == topbarItems.end() ? nullptr : it->second.Get();
}

// Needs the item in the index: without it the call returns and `callback` does not run.
void TopBarManager::Fly(TopBarType topBarType, Engine::Vector3 startPos, std::function<void()> callback) {
    TopBarItem* item = GetItem(topBarType);
    if (!item) return;
    const bool wasActive = item->gameObject()->ActiveSelf();
    // A hidden item is switched on for the flight and returned to its earlier state on landing,
    // before the caller's callback runs.
    item->gameObject()->SetActive(true);
    Engine::Handle<TopBarItem> handle(item);
    item->Fly(startPos, [handle, wasActive, callback] {
        if (TopBarItem* i = handle.Get()) i->gameObject()->SetActive(wasActive);
        if (callback) callback();
    });
}
