/*
 * Finds an item's icon, number and button among its objects, and flies a coin to the icon. Fly
 * starts a coroutine that loads the coin and hands it to a tween, whose completion recycles the
 * coin and then tells the caller.
 */
#include "src/ui/TopBarItem.h"

#include <string>

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/Utils.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(TopBarItem)

void TopBarItem::Awake() {
    Engine::GameObject* go = gameObject();
    // Each part is optional: a missing one leaves its handle empty, and the methods using it check
    // for that.
    if (Engine::GameObject* icon = go->FindChild("icon"))
        iconTransform = icon->GetComponent<Engine::UI::RectTransform>();
    button = go->GetComponent<Engine::UI::Button>();
    if (Engine::GameObject* num = go->FindChild("numText")) numText = num->GetComponent<Engine::UI::Text>();
    if (Engine::UI::Button* b = button.Get()) b->OnClick().AddListener({this, &TopBarItem::onClick});
}

void TopBarItem::setNum(int count) {
    if (Engine::UI::Text* text = numText.Get()) text->SetText(std::to_string(count));
}

void TopBarItem::Fly(Engine::Vector3 startPos, std::function<void()> callback) {
    StartCoroutine(FlyRoutine(startPos, std::move(callback)));
}

// The arguments are taken by value because the coroutine resumes after Fly has returned.
Engine::Routine TopBarItem::FlyRoutine(Engine::Vector3 startPos, std::function<void()> callback) {
    co_await Engine::NextFrame{};
    Engine::Transform* icon =
        iconTransform ? static_cast<Engine::Transform*>(iconTransform.Get()) : transform();
    // Read after the one-frame wait, so it is the icon's place in the frame when the coin starts.
    const Engine::Vector3 target = icon->Position();
    std::vector<Engine::Vector3> path{
        startPos, Framework::Utils::Utils::GetMiddlePoint(startPos, target, 0.2f), target};
    Engine::GameObject* coin = UIRes::LoadObject(FlyCoinPath);
    // The callback still runs without a coin, so a caller waiting for the landing can go on.
    if (!coin) {
        if (callback) callback();
        co_return;
    }
    Engine::GameObject* parent = gameObject()->Parent();
    Engine::GameObject* grand = parent ? parent->Parent() : nullptr;
    coin->SetParent(grand ? grand : parent, true);
    // Scale is relative to the parent, so it is set once the coin has its new one.
    coin->transform()->SetLocalScale({1, 1, 1});
    coin->transform()->SetPosition(startPos);
    // The coin may be destroyed during the flight, so the completion holds a handle and not the
    // raw pointer.
    Engine::Handle<Engine::GameObject> coinHandle(coin);
    // The tween starts from where the coin is, which is the path's first point.
    path.erase(path.begin());
    Engine::DOPath(coin->transform(), path, 1.0f, Engine::PathType::CatmullRom, Engine::PathMode::Full3D, 10)
        .SetEase(Engine::Ease::InOutCubic)
        .OnComplete([coinHandle, callback] {
            if (Engine::GameObject* c = coinHandle.Get()) UIRes::Recycle(c);
            if (callback) callback();
        });
}
