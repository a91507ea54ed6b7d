/*
 * Gives a play mode's enumerator name as text; a value outside the enum matches no case and comes
 * out as its number, so 12 gives "12".
 */
#include "src/rules/PlayingMode.h"

namespace Match3 {

std::string ToString(PlayingMode mode) {
    switch (mode) {
    case PlayingMode::NA:
        return "NA";
    case PlayingMode::Wait:
        return "Wait";
    case PlayingMode::Matching:
        return "Matching";
    case PlayingMode::Gravity:
        return "Gravity";
    case PlayingMode::Reaction:
        return "Reaction";
    case PlayingMode::TargetChecking:
        return "TargetChecking";
    case PlayingMode::Shuffle:
        return "Shuffle";
    case PlayingMode::ResourceChecking:
        return "ResourceChecking";
    case PlayingMode::Bonus:
        return "Bonus";
    case PlayingMode::YouWin:
        return "YouWin";
    case PlayingMode::YouLose:
        return "YouLose";
    case PlayingMode::Booster:
        return "Booster";
    }
    // The switch has no default, so compilers that warn about unhandled enumerators can point out
    // a newly added mode.
    return std::to_string(static_cast<int>(mode));
}

} // namespace Match3
