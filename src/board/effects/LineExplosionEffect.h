#pragma once
#include <vector>

#include "src/board/effects/ParticleEffect.h"
#include "src/board/kit/Side.h"

namespace Match3 {

// The particles of a line explosion with one copy of its "Effector" child turned along each side.
class LineExplosionEffect : public ParticleEffect {
public:
    Engine::Handle<IEffect> effector;

    void Initialize() override;
    // Turns and shows one effector copy per side and hides the rest.
    void SetSides(const std::vector<Side>& sides);
    // Complete when the particles have run out, with or without an effector: an effect without one is
    // a content error, and must not keep its caller waiting.
    bool IsComplete() override;

    LV_FIELDS_DERIVED(LineExplosionEffect, ParticleEffect)

private:
    std::vector<Engine::Handle<Engine::GameObject>> m_copies;
};

} // namespace Match3
