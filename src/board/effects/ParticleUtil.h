#pragma once

namespace Engine {
class GameObject;
}

namespace Match3 {

// Plays or stops the first particle system in an object or its children, when it has one.
class ParticleUtil {
public:
    static void PlayParticle(Engine::GameObject* object);
    static void StopParticle(Engine::GameObject* object);
};

} // namespace Match3
