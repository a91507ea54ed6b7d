/*
 * Turns a position within a loop into a value and hands it to the setter. Startup must run first:
 * it settles the start, end and change, or builds the path, that later steps read. ApplySpan and
 * RewindSilently then both go through ApplyAt, which eases the time, and Apply, which
 * interpolates.
 */
#include "engine/anim/TweenerCore.h"

#include <cmath>

namespace Engine {
namespace {
// fmod keeps the sign of its first argument, so d lies strictly within 360 either way and one
// correction is enough. From 350 to 10, d is -340, then 20, and the result is 370, which may lie
// outside 0 to 360.
float ShortestTarget(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return from + d;
}
} // namespace

void TweenerCore::Snap(TweenValue& value) {
    for (float& v : value.v)
        v = std::round(v);
}

int TweenerCore::Components() const {
    switch (valueKind) {
    case TweenValueKind::Float:
        return 1;
    case TweenValueKind::Vector2:
        return 2;
    case TweenValueKind::Vector3:
        return 3;
    default:
        return 4;
    }
}

void TweenerCore::MakeFrom(const TweenValue* from, bool relative) {
    if (!getter || startupDone) return;
    TweenValue current = getter();
    // With no explicit value, the end set earlier becomes the start.
    TweenValue s = from ? *from : end;
    if (relative) {
        for (int i = 0; i < Components(); ++i)
            s.v[i] += current.v[i];
    }
    end = current;
    start = s;
    startGiven = true;
    isRelative = false;
    if (setter && TargetAlive()) setter(start);
}

bool TweenerCore::Startup() {
    if (!TargetAlive()) return false;
    if (pathSettings) {
        TweenValue current = getter ? getter() : TweenValue{};
        Vector3 here = TweenTraits<Vector3>::From(current);
        std::vector<Vector3> points;
        points.reserve(pathSettings->waypoints.size() + 1);
        points.push_back(here);
        for (Vector3 p : pathSettings->waypoints) {
            if (pathSettings->keepZ) p.z = here.z;
            if (isRelative) p += here;
            points.push_back(p);
        }
        path =
            std::make_unique<CatmullRomPath>(std::move(points), pathSettings->type, pathSettings->resolution);
        start = current;
        return true;
    }
    if (!startGiven) {
        start = getter ? getter() : TweenValue{};
        if (isRelative) {
            for (int i = 0; i < Components(); ++i)
                end.v[i] += start.v[i];
        }
    }
    // Runs after a relative end is resolved and before change is derived from it.
    if (shortestAngles) {
        for (int i = 0; i < 3; ++i)
            end.v[i] = ShortestTarget(start.v[i], end.v[i]);
    }
    // All four components are filled, since TryFastStep reads four whatever the kind.
    for (int i = 0; i < 4; ++i)
        change.v[i] = end.v[i] - start.v[i];
    return true;
}

void TweenerCore::Apply(float eased, int loop) {
    if (!TargetAlive()) {
        Root()->KillSilently();
        return;
    }
    if (!setter) return;
    TweenValue out;
    if (path) {
        Vector3 p = path->Evaluate(eased);
        out = TweenTraits<Vector3>::To(p);
    } else if (valueKind == TweenValueKind::Quaternion) {
        out = TweenTraits<Quaternion>::To(Quaternion::Slerp(TweenTraits<Quaternion>::From(start),
                                                            TweenTraits<Quaternion>::From(end), eased));
    } else {
        // Each finished incremental loop adds one whole change: start 0, change 10, loop 2 and
        // eased 0.5 give 25.
        const float cycles = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
        const int n = Components();
        for (int i = 0; i < n; ++i)
            out.v[i] = start.v[i] + change.v[i] * (cycles + eased);
        if (snapping)
            for (int i = 0; i < n; ++i)
                out.v[i] = std::round(out.v[i]);
    }
    setter(out);
}

void TweenerCore::ApplyAt(int loop, float pos) {
    const bool backwards = loopType == LoopType::Yoyo && (loop % 2) == 1;
    float n = duration > 0 ? pos / duration : 1.0f;
    // Mirrored before easing, so the way back retraces the same curve.
    if (backwards) n = 1 - n;
    Apply(EasedAt(n), loop);
}

void TweenerCore::ApplySpan(int loop, float, float to, bool, bool) {
    ApplyAt(loop, to);
}

void TweenerCore::RewindSilently() {
    completedLoops = 0;
    position = 0;
    complete = false;
    // Before start-up there are no captured values to write back.
    if (startupDone && alive) ApplyAt(0, 0);
}

} // namespace Engine
