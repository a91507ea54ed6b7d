/*
 * Shows a collected item's icon and flies it to a target point. Two of the variants fly a path of
 * their own: they start a tween, wait a set time, then stop the tween and put the object exactly
 * on the target. The others use the base flight, which is also the fallback when no path component
 * is present.
 */
#include "src/board/effects/CollectionEffect.h"

#include <algorithm>

#include "engine/anim/TransformTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/effects/FlightPath.h"

LV_REGISTER_COMPONENT(Match3::CollectionEffect)
LV_REGISTER_COMPONENT(Match3::CollectionEffectNormal)
LV_REGISTER_COMPONENT(Match3::CollectionEffectTrigger)
LV_REGISTER_COMPONENT(Match3::CollectionEffectCanTower)
LV_REGISTER_COMPONENT(Match3::CommonCollectionEffect)

namespace Match3 {

Engine::UI::Image* CollectionEffect::FindIcon() {
    // Looked up on first need and kept; while there is no "Head" child with an image, each call
    // searches again and gives null.
    if (!Icon)
        if (Engine::Transform* head = transform()->Find("Head"))
            Icon = head->GetComponent<Engine::UI::Image>();
    return Icon.Get();
}

void CollectionEffect::SetIcon(std::shared_ptr<Engine::Sprite> sprite) {
    Engine::UI::Image* image = FindIcon();
    // A null sprite leaves the shown one in place.
    if (!image || !sprite) return;
    image->SetSprite(std::move(sprite));
    image->SetNativeSize();
}

void CollectionEffect::SetIconNativeSize() {
    if (Engine::UI::Image* image = FindIcon(); image && image->Sprite()) image->SetNativeSize();
}

void CollectionEffect::OnKill() {
    // Reads Icon directly, so killing an effect whose icon was never needed does no search.
    if (Engine::UI::Image* image = Icon.Get()) image->SetSprite(nullptr);
    NodeEffect::OnKill();
}

Engine::Routine CollectionEffectTrigger::MoveToTarget(Engine::Vector3 point) {
    co_await CollectionEffect::MoveToTarget(point);
}

Engine::Routine CollectionEffectCanTower::MoveToTarget(Engine::Vector3 point) {
    if (transform()->ChildCount() > 0) {
        Engine::Transform* first = transform()->GetChild(0);
        first->SetLocalScale({0.4f, 0.4f, 1});
        Engine::DOScale(first, 0.9f, 0.5f).SetEase(Engine::Ease::InCubic);
    }
    const Engine::Vector3 here = transform()->Position();
    // The middle point lies 0.5 to 1 above the start, with a random sideways shift, so flights
    // from one spot can take different curves.
    const Engine::Vector3 bend{here.x + static_cast<float>(Engine::Random::Range(-1, 1)),
                               here.y + Engine::Random::Range(0.5f, 1.0f), here.z};
    Engine::DOPath(transform(), {here, bend, point}, 1.0f, Engine::PathType::CatmullRom,
                   Engine::PathMode::Full3D, 10)
        .SetEase(Engine::Ease::InCubic);
    co_await Engine::WaitForSeconds{1.0};
    // The wait matches the path's 1 second; stopping the tween first keeps a late step from moving
    // the object off the point again.
    Engine::Tween::Kill(transform());
    transform()->SetPosition(point);
}

void CommonCollectionEffect::Initialize() {
    CollectionEffect::Initialize();
    // Set after the base call, so this value stands whatever the base sets.
    isUseSelfEffect = false;
    PathTween = gameObject()->GetComponent<Tavrin::Scripts::Animation::UGUICurvePathTween>();
}

Engine::Routine CommonCollectionEffect::MoveToTarget(Engine::Vector3 point) {
    auto* path = PathTween.Get();
    if (!path) {
        co_await CollectionEffect::MoveToTarget(point);
        co_return;
    }
    path->Play({point.x, point.y});
    // A path authored too slow still lands in time (the flight is then put on its target).
    co_await Engine::WaitForSeconds{std::min(path->duration, FlightPath::kMaxFlightSeconds)};
    // The component can go away during the wait, so the handle is tested again before path is
    // used.
    if (PathTween) Engine::Tween::Kill(path);
    transform()->SetPosition(point);
}

} // namespace Match3
