#pragma once
#include "engine/anim/EffectFields.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrailRenderer.h"
#include "src/board/effects/StrikeEffect.h"

namespace Match3 {

// A flight on a bent path: its clock runs down from 1 at a drawn speed, and it is blended from a point
// beside the target (a drawn sideways offset) back to its start by that clock, so it leaves the start,
// swings out and lands exactly on the target when the clock reaches 0.
class NodeEffect : public StrikeEffect {
public:
    Engine::Handle<Engine::TrailRenderer> trail;
    Engine::MinMaxFloat speed{1.0f, 1.0f};
    Engine::MinMaxFloat offsetDistace{0.0f, 0.0f};
    Engine::MinMaxFloat offsetAngle{0.0f, 0.0f};
    float _speed = 0;
    Engine::Vector3 offset;
    float time = 1;

    void Initialize() override;
    void Reset() override;

    LV_FIELDS_DERIVED(NodeEffect, StrikeEffect, speed, offsetDistace, offsetAngle)

protected:
    Engine::Vector3 GetNewPosition(Engine::Vector3 point) override;
    Engine::Routine Death() override;
    // Draws the speed and the sideways offset.
    void Draw();
};

} // namespace Match3
