#pragma once
#include <cstdint>

namespace Match3 {

// Why a piece is hit.
enum class HitReason : int32_t {
    Unknown = 0,
    Matching = 1,
    BombExplosion = 2,
    Reaction = 3,
    Booster = 4,
    Replace = 5,
    LightGroup = 6,
};

} // namespace Match3
