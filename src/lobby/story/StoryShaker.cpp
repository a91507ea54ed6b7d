/*
 * Sways its object on two waves around the position read when it is enabled, and puts it back
 * there when it is disabled.
 */
#include "src/lobby/story/StoryShaker.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(StoryShaker)

void StoryShaker::OnEnable() {
    m_origin = transform()->LocalPosition();
    m_time = 0;
}

void StoryShaker::OnDisable() {
    transform()->SetLocalPosition(m_origin);
}

void StoryShaker::Update() {
    m_time += Engine::Time::DeltaTime();
    const float phase = m_time * frequency;
    Engine::Vector3 p = m_origin;
    p.x += amplitude * std::sin(phase * 6.2831853f);
    // With the default values x swings 6 units 24 times a second, and y 3 units about 18 times, so
    // the two drift out of step.
    p.y += amplitude * 0.5f * std::cos(phase * 4.7f);
    transform()->SetLocalPosition(p);
}
