#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Vector.h"
#include "src/board/BoardFwd.h"
#include "src/board/ItemColor.h"
#include "src/board/kit/area.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// What board code needs of the layers above it (the level session and its rule, the score pop-up,
// the guides). The higher layer installs the hooks; until then each does something harmless, so the
// board runs on its own in tests: no session score, no design, playing with gravity begun, every rule
// flag off, nothing logged or shown, no cell reserved.
struct BoardHooks {
    // --- the level session ---------------------------------------------------------------------
    // Adds to the session's score (hit scores).
    std::function<void(int points)> addScorePoint = [](int) {};
    // The session's own design copy; none outside a level.
    std::function<LevelDesign*()> design = [] { return static_cast<LevelDesign*>(nullptr); };
    // The active area of the session's design; none outside a level.
    std::function<std::optional<area>()> activeArea = [] { return std::optional<area>{}; };
    // The area of the session's design (its whole board), over which chips fall across holes; none
    // outside a level, when the slots' own bounds serve.
    std::function<std::optional<area>()> levelArea = [] { return std::optional<area>{}; };
    std::function<bool()> isPlaying = [] { return true; };
    std::function<bool()> beginGravity = [] { return true; };
    // The session assistant is switched on (a generator refills only then).
    std::function<bool()> sessionEnabled = [] { return true; };
    // A slot generator takes over the refill of its column (replacing one registered before).
    std::function<void(int column, ISlotModifier* generator)> registerSlotGenerator = [](int, ISlotModifier*) {};
    // Raises one counter of the level's analytics record by `amount` ("TotalBoostEffect", "totalBoostTarget", ...).
    std::function<void(const std::string& counter, int amount)> addLevelCounter = [](const std::string&, int) {};

    // --- the level rule ------------------------------------------------------------------------
    std::function<bool()> matching = [] { return false; };
    std::function<bool()> combinating = [] { return false; };
    std::function<bool()> shuffling = [] { return false; };
    std::function<bool()> guidingShuffle = [] { return false; };
    std::function<bool()> isSkip = [] { return false; };
    // The rule's match log (errors inside destroying routines and the like).
    std::function<void(const std::string& line)> matchLog = [](const std::string&) {};

    // --- goals and score pop-up ----------------------------------------------------------------
    std::function<void(Engine::Vector3 position, int score, ItemColor color, float scale)> showScore =
        [](Engine::Vector3, int, ItemColor, float) {};

    // --- guides --------------------------------------------------------------------------------
    // A cell a guide keeps for itself; the refill treats it like a masked one.
    std::function<bool(int2 cell)> isCellReserved = [](int2) { return false; };

    // The board's one set of hooks. Defined out of line: gravity asks it on every frame of every
    // chip, and an inline first-use construction of all the defaults weighs on each of those calls.
    static BoardHooks& Get();
    // Back to the harmless defaults (a test's tear-down, the end of a level session).
    static void Reset() { Get() = BoardHooks{}; }
};

} // namespace Match3
