#pragma once
#include "src/board/effects/IEffect.h"

namespace Engine {
class ParticleSystem;
}

namespace Match3 {

// An effect made of particle systems: complete once the longest of them has run out.
class ParticleEffect : public IEffect {
public:
    Engine::Handle<Engine::ParticleSystem> ps;
    double deathTime = 0;

    void Initialize() override;
    void Launch() override;
    bool IsComplete() override;

    // The longest lifetime (duration plus start lifetime) over the systems of `object` and below it.
    static float Lifetime(const Engine::GameObject* object);

    LV_FIELDS_DERIVED(ParticleEffect, IEffect)
};

} // namespace Match3
