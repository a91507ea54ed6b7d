#pragma once
#include <cstdint>

namespace Match3 {

// When a reaction runs: after a spent move, or after a match (no reaction of this game does).
enum class ReactionType : int32_t {
    Move = 1,
    Match = 2,
};

} // namespace Match3
