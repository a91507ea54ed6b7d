#pragma once
#include <vector>

#include "engine/core/Vector.h"

// The moving band of a light sweep over a rectangle. In every `interval` seconds the band crosses the
// rectangle once, during the first `duration` of them; outside that there is no band. The band is a
// strip at `angle` radians from the horizontal (2: leaning a little left of upright), 0.2 × `scale`
// of the rectangle wide, brightest (`power`) along its middle and fading to nothing at its edges. A
// negative `dirFactor` sweeps it left to right, any other right to left.
struct LightBandParams {
    float power = 1, duration = 0.5f, interval = 1, angle = 2, scale = 1, dirFactor = -1;
};

// A corner of the band: where it is in the rectangle ((0, 0) bottom-left, (1, 1) top-right) and how
// much light it adds there (0 to `power`; linear in between corners).
struct LightBandVertex {
    Engine::Vector2 uv;
    float light = 0;
};

class LightBand {
public:
    // Convex polygons that together cover the band at `time` (seconds), clipped to the rectangle;
    // none when no band shows then.
    static std::vector<std::vector<LightBandVertex>> At(const LightBandParams& params, double time);
};
