#include "src/ui/LightBand.h"

#include <algorithm>
#include <cmath>

namespace {

using Polygon = std::vector<Engine::Vector2>;

// Keeps the part of a convex polygon where dot(p, dir) * sign >= limit * sign.
Polygon ClipHalfPlane(const Polygon& in, Engine::Vector2 dir, float limit, float sign) {
    Polygon out;
    const size_t n = in.size();
    auto side = [&](Engine::Vector2 p) { return ((p.x * dir.x + p.y * dir.y) - limit) * sign; };
    for (size_t i = 0; i < n; ++i) {
        Engine::Vector2 a = in[i], b = in[(i + 1) % n];
        float sa = side(a), sb = side(b);
        if (sa >= 0) out.push_back(a);
        if ((sa >= 0) != (sb >= 0)) {
            float t = sa / (sa - sb);
            out.push_back({a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t});
        }
    }
    return out;
}

} // namespace

std::vector<std::vector<LightBandVertex>> LightBand::At(const LightBandParams& p, double time) {
    std::vector<std::vector<LightBandVertex>> bands;
    if (!(p.duration > 0) || !(p.interval > 0) || !(p.power > 0) || !(p.scale > 0) || !std::isfinite(time))
        return bands;
    double phase = std::fmod(time, static_cast<double>(p.interval));
    if (phase < 0) phase += p.interval;
    if (phase >= p.duration) return bands;
    const float progress = static_cast<float>(phase / p.duration);

    // `across` points the way the band travels; the band's lines are at right angles to it.
    const float flip = p.dirFactor < 0 ? 1.0f : -1.0f;
    const Engine::Vector2 across{std::sin(p.angle) * flip, -std::cos(p.angle) * flip};
    const Polygon square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    float lo = 0, hi = 0;
    for (size_t i = 0; i < square.size(); ++i) {
        float s = square[i].x * across.x + square[i].y * across.y;
        lo = i == 0 ? s : std::min(lo, s);
        hi = i == 0 ? s : std::max(hi, s);
    }
    const float half = 0.1f * p.scale;
    const float centre = lo - half + progress * (hi - lo + 2 * half);
    auto light = [&](Engine::Vector2 uv) {
        float s = uv.x * across.x + uv.y * across.y;
        return p.power * std::max(0.0f, 1 - std::fabs(s - centre) / half);
    };
    // Each half of the band is linear in its light, so its corners carry it exactly.
    for (float from : {centre - half, centre}) {
        Polygon part = ClipHalfPlane(ClipHalfPlane(square, across, from, 1), across, from + half, -1);
        if (part.size() < 3) continue;
        std::vector<LightBandVertex> poly;
        for (Engine::Vector2 uv : part)
            poly.push_back({uv, light(uv)});
        bands.push_back(std::move(poly));
    }
    return bands;
}
