#pragma once
#include <optional>

#include "src/board/effects/StrikeEffect.h"

namespace Match3 {

// A range a value is drawn from.
struct FloatRange {
    float min = 0;
    float max = 0;
    LV_FIELDS(FloatRange, min, max)
};

// A flight straight at its target that starts off to one side and closes that side offset as it goes,
// so it lands on the target itself.
class RocketEffect : public StrikeEffect {
public:
    FloatRange speed{8, 12};
    FloatRange offsetDistace{0, 0};
    FloatRange offsetAngle{0, 0};
    float _speed = 0;
    Engine::Vector3 offset;
    std::optional<float> distance;

    void Initialize() override;
    void Reset() override;

    LV_FIELDS_DERIVED(RocketEffect, StrikeEffect, speed, offsetDistace, offsetAngle)

protected:
    Engine::Vector3 GetNewPosition(Engine::Vector3 point) override;

private:
    Engine::Vector3 m_onLine;
    bool m_started = false;
};

} // namespace Match3
