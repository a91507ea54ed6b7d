#pragma once
#include <cstdint>

namespace Match3 {

// What a reaction pass asks of the board when it ends. Every pass ends on Gravity; the rule reads
// nothing from it, since the drain runs each pass to its end in one frame.
enum class ReactionResult : int32_t {
    Gravity = 0,
    GravityAndRepeate = 1,
    Complete = 2,
};

} // namespace Match3
