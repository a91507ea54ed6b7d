#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/CatmullRomPath.h"
#include "engine/anim/TweenCore.h"
#include "engine/anim/TweenValue.h"

namespace Engine {

// A tween of one value from a start (read from the getter when the tween starts, unless given)
// to an end, or of a position along a path.
class TweenerCore final : public TweenCore {
public:
    explicit TweenerCore(TweenValueKind kind) : TweenCore(false), kind(kind) {}

    TweenValueKind kind;
    std::function<TweenValue()> getter;
    std::function<void(const TweenValue&)> setter;
    TweenValue start, end, change;
    bool startGiven = false;
    bool snapping = false;
    // Euler-angle tweens take the short way round on each axis.
    bool shortestAngles = false;

    // Path tweens: the current position is prepended as the first way-point at start-up.
    struct PathSettings {
        std::vector<Vector3> waypoints;
        PathType type = PathType::CatmullRom;
        int resolution = 10;
        // 2D paths keep the object's own z.
        bool keepZ = false;
    };
    std::unique_ptr<PathSettings> pathSettings;
    std::unique_ptr<CatmullRomPath> path;

    // Turns the tween around: the current value becomes the end and `from` the start (applied now).
    void MakeFrom(const TweenValue* from, bool relative);

protected:
    bool Startup() override;
    void ApplySpan(int loop, float from, float to, bool loopStart, bool nestedCallbacks) override;
    void RewindSilently() override;

private:
    void ApplyAt(int loop, float pos);
    void Apply(float eased, int loop);
    int Components() const;
};

} // namespace Engine
