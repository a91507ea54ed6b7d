#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "src/board/effects/NodeEffect.h"
#include "src/ui/CurvePathTween.h"

namespace Match3 {

// A flight that carries a goal's icon (the image "Head") to the goal's counter.
class CollectionEffect : public NodeEffect {
public:
    Engine::Handle<Engine::UI::Image> Icon;

    // Shows the sprite at its own size; nothing without an icon image or a sprite.
    void SetIcon(std::shared_ptr<Engine::Sprite> sprite);
    void SetIconNativeSize();
    void OnKill() override;

    LV_FIELDS_DERIVED(CollectionEffect, NodeEffect, Icon)

protected:
    Engine::UI::Image* FindIcon();
};

// The plain collection flight: a node flight.
class CollectionEffectNormal : public CollectionEffect {
public:
    LV_FIELDS_DERIVED(CollectionEffectNormal, CollectionEffect)
};

// A collection flight flown by the board's move animator.
class CollectionEffectTrigger : public CollectionEffect {
public:
    LV_FIELDS_DERIVED(CollectionEffectTrigger, CollectionEffect)

protected:
    Engine::Routine MoveToTarget(Engine::Vector3 point) override;
};

// The lantern stack's flight: its first child grows from 0.4 to 0.9 while the flight arcs through a
// point drawn beside and above its start.
class CollectionEffectCanTower : public CollectionEffect {
public:
    LV_FIELDS_DERIVED(CollectionEffectCanTower, CollectionEffect)

protected:
    Engine::Routine MoveToTarget(Engine::Vector3 point) override;
};

// The collection flight of most goals: along the curved path of its UI path tween when it has one,
// else as the move animator flies it.
class CommonCollectionEffect : public CollectionEffect {
public:
    Engine::Handle<Tavrin::Scripts::Animation::UGUICurvePathTween> PathTween;

    void Initialize() override;

    LV_FIELDS_DERIVED(CommonCollectionEffect, CollectionEffect)

protected:
    Engine::Routine MoveToTarget(Engine::Vector3 point) override;
};

} // namespace Match3
