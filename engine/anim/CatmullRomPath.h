#pragma once
#include <vector>

#include "engine/core/Vector.h"

namespace Engine {

enum class PathType { Linear, CatmullRom };

// A path through way-points, walked at constant speed: Evaluate(p) gives the point at fraction p
// of the path's length. A Catmull-Rom path passes through every way-point; its two ends take a
// mirrored neighbour as the outer control point. `resolution` is the number of samples per
// segment used to measure the length (more is smoother in speed, not in shape).
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    CatmullRomPath(std::vector<Vector3> waypoints, PathType type = PathType::CatmullRom, int resolution = 10);

    Vector3 Evaluate(float percent) const;
    // The spline at a raw parameter: way-point k sits at u = k.
    Vector3 EvaluateParameter(float u) const;
    float Length() const { return m_length; }
    // Fraction of the length at which way-point `index` is reached.
    float PercentAtWaypoint(int index) const;
    const std::vector<Vector3>& Waypoints() const { return m_points; }
    PathType Type() const { return m_type; }
    int Resolution() const { return m_resolution; }
    bool IsValid() const { return !m_points.empty(); }

private:
    float ParameterAtLength(float length) const;

    std::vector<Vector3> m_points;
    PathType m_type = PathType::CatmullRom;
    int m_resolution = 10;
    // Cumulative length at each sample; sample i sits at parameter i / resolution.
    std::vector<float> m_lengths;
    float m_length = 0;
};

} // namespace Engine
