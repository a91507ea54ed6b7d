/*
 * Starts every particle system under the object with a common seed and works out one end time for
 * all of them. Completion is then a comparison with the game clock, so the systems themselves are
 * not asked again.
 */
#include "src/board/effects/ParticleEffect.h"

#include <algorithm>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentSound.h"

LV_REGISTER_COMPONENT(Match3::ParticleEffect)

namespace Match3 {

void ParticleEffect::Initialize() {
    IEffect::Initialize();
    ps = Engine::ParticleSystem::FindIn(gameObject());
}

// Systems of 2 + 0.5 s and 1 + 3 s give 4 s: the sums are compared, not the durations. A null
// object or one without systems gives 0, which completes the effect at once.
float ParticleEffect::Lifetime(const Engine::GameObject* object) {
    float lifetime = 0;
    if (!object) return lifetime;
    for (const Engine::ParticleSystem* system : object->GetComponentsInChildren<Engine::ParticleSystem>(true))
        lifetime = std::max(lifetime, system->main.duration + system->main.StartLifetimeMultiplier());
    return lifetime;
}

void ParticleEffect::Launch() {
    if (ContentSound* s = sound.Get()) s->Play("Destroying");
    // One seed for every system, so the parts of one effect vary together.
    const uint32_t seed = Engine::Random::NextUInt();
    for (Engine::ParticleSystem* system : gameObject()->GetComponentsInChildren<Engine::ParticleSystem>(true)) {
        // A system already playing keeps its seed and its progress; the others get the seed before
        // they start.
        if (system->IsPlaying()) continue;
        system->useAutoRandomSeed = false;
        system->randomSeed = seed;
        system->Play(false);
    }
    deathTime = Engine::Time::GameTime() + Lifetime(gameObject());
}

bool ParticleEffect::IsComplete() {
    return Engine::Time::GameTime() >= deathTime;
}

} // namespace Match3
