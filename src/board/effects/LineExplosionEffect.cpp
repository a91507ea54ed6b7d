/*
 * Keeps a growing list of effector copies, one per side, on top of the ordinary particle effect.
 * Initialization finds the effector; setting the sides then makes, turns, shows or hides copies.
 */
#include "src/board/effects/LineExplosionEffect.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "src/board/kit/Utils.h"

LV_REGISTER_COMPONENT(Match3::LineExplosionEffect)

namespace Match3 {

void LineExplosionEffect::Initialize() {
    ParticleEffect::Initialize();
    Engine::Transform* child = transform()->Find("Effector");
    effector = child ? child->GetComponent<IEffect>() : nullptr;
    if (!effector) Engine::Log::Error("LineExplosionEffect " + gameObject()->Name() + " has no Effector");
}

void LineExplosionEffect::SetSides(const std::vector<Side>& sides) {
    IEffect* source = effector.Get();
    if (!source) return;
    // The effector itself is the first copy; more are made as more sides are asked for.
    if (m_copies.empty()) m_copies.push_back(source->gameObject());
    // Copies are kept between calls and never removed from the list. Asking for two sides and then
    // four makes two more copies; asking for one side afterwards hides three.
    while (m_copies.size() < sides.size()) {
        Engine::GameObject* copy = Engine::Instantiate(*source->gameObject(), gameObject());
        m_copies.push_back(copy);
    }
    for (size_t i = 0; i < m_copies.size(); ++i) {
        Engine::GameObject* copy = m_copies[i].Get();
        // A copy's handle may be empty; its place in the list is kept, so the other copies still
        // match their sides.
        if (!copy) continue;
        if (i < sides.size()) {
            // The angle is set on each call, because a copy may have served another side before.
            copy->transform()->SetLocalEulerAngles({0, 0, Utils::ToAngle(sides[i])});
            copy->SetActive(true);
        } else {
            copy->SetActive(false);
        }
    }
}

bool LineExplosionEffect::IsComplete() {
    return ParticleEffect::IsComplete();
}

} // namespace Match3
