#pragma once
#include <cmath>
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
    explicit TweenerCore(TweenValueKind kind) : TweenCore(false) { valueKind = kind; }

    TweenValue end;
    std::function<TweenValue()> getter;
    bool startGiven = false;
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

    // The usual frame of a running value tween, done inline: still inside its current loop, no
    // path, no rotation. The manager calls it only for tweens whose run flags are
    // TweenRunFlags::RunningWord(). False (nothing changed) when the full walk of Advance is needed.
    bool TryFastStep(float dt) {
        const float next = position + dt;
        if (valueKind == TweenValueKind::Quaternion) return false;
        if (!(next < duration - static_cast<float>(kTimeEpsilon)) || next < 0) return false;
        if (hasTarget && !targetToken->object) return false;
        float n = next * invDuration;
        if (loopType == LoopType::Yoyo && (completedLoops & 1)) n = 1 - n;
        const float e = extras ? EasedAt(n) : EaseFunctions::Evaluate(ease, n, overshoot, period);
        const float k = (loopType == LoopType::Incremental ? static_cast<float>(completedLoops) : 0.0f) + e;
        position = next;
        TweenValue out;
        for (int i = 0; i < 4; ++i)
            out.v[i] = start.v[i] + change.v[i] * k;
        if (snapping) [[unlikely]]
            Snap(out);
        if (setter) setter(out);
        if (extras && extras->onUpdate) Fire(&TweenExtras::onUpdate);
        return true;
    }

protected:
    bool Startup() override;
    void ApplySpan(int loop, float from, float to, bool loopStart, bool nestedCallbacks) override;
    void RewindSilently() override;

private:
    void ApplyAt(int loop, float pos);
    void Apply(float eased, int loop);
    int Components() const;
    // Rounds every component (kept out of line: the fast step rarely needs it).
    static void Snap(TweenValue& v);
};

} // namespace Engine
