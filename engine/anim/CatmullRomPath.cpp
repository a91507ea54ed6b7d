/*
 * Samples a path's length once at construction and then maps a fraction of that length to a point.
 * Evaluate turns the fraction into a distance, ParameterAtLength finds the spline parameter for it
 * in the cumulative table, and EvaluateParameter computes the point. With fewer than two
 * way-points the table stays empty and the length 0, which the other methods test for before they
 * divide or index.
 */
#include "engine/anim/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace Engine {

CatmullRomPath::CatmullRomPath(std::vector<Vector3> waypoints, PathType type, int resolution)
    : m_points(std::move(waypoints)), m_type(type), m_resolution(std::max(1, resolution)) {
    // A straight segment's length is exact from its two ends, so one sample is enough.
    if (m_type == PathType::Linear) m_resolution = 1;
    const int segments = static_cast<int>(m_points.size()) - 1;
    if (segments < 1) return;
    const int samples = segments * m_resolution;
    // One entry more than there are samples, for the leading 0: three way-points at resolution 10
    // give 20 samples and 21 entries.
    m_lengths.resize(samples + 1);
    m_lengths[0] = 0;
    Vector3 prev = m_points.front();
    for (int i = 1; i <= samples; ++i) {
        Vector3 p = EvaluateParameter(static_cast<float>(i) / static_cast<float>(m_resolution));
        m_lengths[i] = m_lengths[i - 1] + Vector3::Distance(prev, p);
        prev = p;
    }
    m_length = m_lengths.back();
}

Vector3 CatmullRomPath::EvaluateParameter(float u) const {
    if (m_points.empty()) return {};
    const int segments = static_cast<int>(m_points.size()) - 1;
    if (segments < 1) return m_points.front();
    u = std::clamp(u, 0.0f, static_cast<float>(segments));
    // At the very end u equals the segment count; the min keeps it in the last segment with t = 1.
    // With three way-points, u = 2 gives segment 1 and t = 1, not a read past the last point.
    int seg = std::min(static_cast<int>(std::floor(u)), segments - 1);
    const float t = u - static_cast<float>(seg);
    const Vector3 p1 = m_points[seg], p2 = m_points[seg + 1];
    if (m_type == PathType::Linear) return Vector3::Lerp(p1, p2, t);
    const Vector3 p0 = seg > 0 ? m_points[seg - 1] : p1 * 2.0f - p2;
    const Vector3 p3 = seg + 2 <= segments ? m_points[seg + 2] : p2 * 2.0f - p1;
    const float t2 = t * t, t3 = t2 * t;
    // At t = 0 this reduces to p1 and at t = 1 to p2, which is why neighbouring segments meet at
    // the way-points.
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * t3);
}

float CatmullRomPath::ParameterAtLength(float length) const {
    if (m_lengths.size() < 2 || m_length <= 0) return 0;
    if (length <= 0) return 0;
    if (length >= m_length)
        return static_cast<float>(m_lengths.size() - 1) / static_cast<float>(m_resolution);
    // The length lies strictly between 0 and the total here, so the entry found has a predecessor.
    // With table {0, 2, 6}, resolution 1 and length 3, lo is 1, f is 0.25 and the result 1.25.
    auto it = std::upper_bound(m_lengths.begin(), m_lengths.end(), length);
    const size_t hi = static_cast<size_t>(it - m_lengths.begin());
    const size_t lo = hi - 1;
    const float span = m_lengths[hi] - m_lengths[lo];
    const float f = span > 0 ? (length - m_lengths[lo]) / span : 0;
    return (static_cast<float>(lo) + f) / static_cast<float>(m_resolution);
}

Vector3 CatmullRomPath::Evaluate(float percent) const {
    if (m_points.size() < 2) return m_points.empty() ? Vector3{} : m_points.front();
    if (m_length <= 0) return m_points.front();
    // Eases such as out-back step past the ends: carry on along the end tangents.
    if (percent < 0) {
        Vector3 dir = (EvaluateParameter(0.01f) - m_points.front()).Normalized();
        return m_points.front() + dir * (percent * m_length);
    }
    if (percent > 1) {
        const float end = static_cast<float>(m_points.size() - 1);
        Vector3 dir = (m_points.back() - EvaluateParameter(end - 0.01f)).Normalized();
        return m_points.back() + dir * ((percent - 1) * m_length);
    }
    return EvaluateParameter(ParameterAtLength(percent * m_length));
}

float CatmullRomPath::PercentAtWaypoint(int index) const {
    if (m_length <= 0 || index <= 0) return 0;
    // Way-point k falls exactly on sample k * resolution, so the table is read without
    // interpolation.
    const size_t sample = static_cast<size_t>(index) * static_cast<size_t>(m_resolution);
    if (sample >= m_lengths.size()) return 1;
    return m_lengths[sample] / m_length;
}

} // namespace Engine
