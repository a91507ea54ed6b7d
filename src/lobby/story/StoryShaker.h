#pragma once
#include "engine/core/Component.h"
#include "engine/core/Vector.h"
#include "engine/templates/FieldSet.h"

// Shakes its object around where it stood while the component is enabled.
class StoryShaker : public Engine::Component {
public:
    float amplitude = 6.0f;
    float frequency = 24.0f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    LV_FIELDS(StoryShaker, amplitude, frequency)

private:
    Engine::Vector3 m_origin;
    float m_time = 0;
};
