#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector.h"
#include "src/board/effects/IEffect.h"

namespace Match3 {

// The arrival rule of every flight as a plain function. A flight that has come within
// `kArriveDistance` of its target, or has flown `kMaxFlightSeconds`, lands exactly on it; it never
// moves slower than `minSpeed`. So no flight hovers short of its target for ever and keeps the
// board's gravity locked.
namespace StrikeFlight {
constexpr float kArriveDistance = 0.001f;
constexpr float kMaxFlightSeconds = 3.0f;
struct Next {
    Engine::Vector3 position;
    bool arrived = false;
};
// From `current`, where the flight's own path puts it this frame (`proposed`), after `elapsed` seconds.
Next Step(Engine::Vector3 current, Engine::Vector3 proposed, Engine::Vector3 target, float dt, float elapsed,
          float minSpeed);
} // namespace StrikeFlight

// An effect that flies from where it starts to a target (a point, or a transform it follows), holding
// the board's gravity while it flies, and calls its owner back on arrival.
class StrikeEffect : public IEffect {
public:
    bool isComplete = false;
    std::function<void()> onReach = [] {};
    std::function<Engine::Routine()> onReachCoroutine;
    bool gravityLocker = true;
    bool isUseSelfEffect = true;
    Engine::Handle<Engine::Transform> target;
    Engine::Vector3 targetPosition;
    Engine::Vector3 startPosition;
    // Board units per second of the plain flight, and the least speed of any flight.
    float flightSpeed = 12.0f;
    float minSpeed = 2.0f;

    void SetTarget(Engine::Transform* follow) { target = follow; }
    void SetTarget(Engine::Vector3 point) { targetPosition = point; }

    void Launch() override;
    bool IsComplete() override { return isComplete; }
    void Reset() override;
    std::vector<std::string> GetAnimationNames() { return {"OnAwake", "OnDeath"}; }
    std::vector<std::string> GetSoundNames() { return {"OnAwake", "OnDeath"}; }

    LV_FIELDS_DERIVED(StrikeEffect, IEffect, gravityLocker, isUseSelfEffect, flightSpeed, minSpeed)

protected:
    virtual Engine::Routine Logic();
    // Without the frame-by-frame path: a straight flight at `flightSpeed`.
    virtual Engine::Routine MoveToTarget(Engine::Vector3 point);
    // Where the flight is next frame on its own path.
    virtual Engine::Vector3 GetNewPosition(Engine::Vector3 point);
    virtual Engine::Routine Death();

private:
    void PlayNamed(const char* name);
    void ShowChild(const char* name);
    void Unlock();
};

} // namespace Match3
