/*
 * Constructs the one shared hook set, with its defaults, on first call.
 */
#include "src/board/BoardHooks.h"

namespace Match3 {

BoardHooks& BoardHooks::Get() {
    static BoardHooks hooks;
    return hooks;
}

} // namespace Match3
