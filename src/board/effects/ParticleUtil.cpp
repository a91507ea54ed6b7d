/*
 * Looks the particle system up on each call and does nothing for a null object or one without a
 * system.
 */
#include "src/board/effects/ParticleUtil.h"

#include "engine/anim/ParticleSystem.h"

namespace Match3 {

void ParticleUtil::PlayParticle(Engine::GameObject* object) {
    if (auto* ps = object ? Engine::ParticleSystem::FindIn(object) : nullptr) ps->Play();
}

void ParticleUtil::StopParticle(Engine::GameObject* object) {
    if (auto* ps = object ? Engine::ParticleSystem::FindIn(object) : nullptr) ps->Stop();
}

} // namespace Match3
