#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "src/board/ILiveContent.h"
#include "src/board/ItemColor.h"
#include "src/ui/UIArgs.h"

class BaseUI;

namespace Match3 {

class IChip;
class ILevelGoal;

// An end-of-move reaction of a board piece (the pieces implement it).
class IReaction {
public:
    virtual ~IReaction() = default;
    virtual Engine::Routine React() = 0;
};

// The board content of the bonus phase: its routine turns the moves left into bonus, and it may
// already be complete.
class CompleteBonus : public ILiveContent {
public:
    virtual Engine::Routine Logic();
    virtual bool IsComplete() { return true; }
};

// An end panel the rule waits for: it reports Closed once its close has been pressed.
class IEndPanel {
public:
    virtual ~IEndPanel() = default;
    virtual bool Closed() const = 0;
};

// What the level rule needs of the layers above it (pieces, level screens, guides), installed by
// them. Until then each does something harmless: no reactions, no ingredients, no piece flags, no
// screens to show, a level guide that finishes at once, panels through the interface manager.
struct RuleSeams {
    // --- pieces --------------------------------------------------------------------------------
    // The end-of-move reactions of the pieces on the board, by priority.
    std::function<std::vector<IReaction*>()> getReactions = [] { return std::vector<IReaction*>{}; };
    // Forgets which trigger chips went off in the move.
    std::function<void()> clearTriggeredInThisMove = [] {};
    // Forgets that ice and slime were crushed in the move.
    std::function<void()> clearCrushed = [] {};
    // Whether a flower pot grew in the move (answered once: the flag is cleared).
    std::function<bool()> takeFlowerIncrease = [] { return false; };
    // The ingredient chips on the board, and whether one is about to be collected.
    std::function<std::vector<IChip*>()> ingredients = [] { return std::vector<IChip*>{}; };
    std::function<bool(IChip*)> willBeCollected = [](IChip*) { return false; };
    // The plain chips on the board (the Shuffle stage lets them settle); every plain slot chip by default.
    std::function<std::vector<IChip*>()> simpleChips;

    // --- goals ---------------------------------------------------------------------------------
    // What a goal has collected of a colour (a bonus level's coins).
    std::function<int(ILevelGoal*, ItemColor)> goalCount = [](ILevelGoal*, ItemColor) { return 0; };

    // --- level screens -------------------------------------------------------------------------
    std::function<void()> cameraResetRank = [] {};
    std::function<void()> cameraShowField = [] {};
    std::function<void()> clearTargetPanelEnd = [] {};
    // Makes and starts the level's animation state machine on the rule; Exit at the session's end.
    std::function<Engine::Handle<Engine::Component>(ILiveContent* rule)> startAnimStateMachine =
        [](ILiveContent*) { return Engine::Handle<Engine::Component>{}; };
    std::function<void(Engine::Component*)> exitAnimStateMachine = [](Engine::Component*) {};
    std::function<void(bool show)> skipTip = [](bool) {};
    std::function<void()> hideBars = [] {};
    // Opens and closes a panel by its path; the interface manager by default.
    std::function<BaseUI*(const std::string& path, const UIArgs& args)> openPanel;
    std::function<void(const std::string& path)> closePanel;
    // The session is over and its field removed (the level screens go home).
    std::function<void()> sessionOver = [] {};
    // Seconds the all-goals panel stays up.
    std::function<float(BaseUI*)> panelDuration = [](BaseUI*) { return 0.f; };

    // --- backend -------------------------------------------------------------------------------
    // The pass report of a won level; the remote call by default.
    std::function<void(bool win, int level, int coins, bool lifeBuff, int grandTaskCount)> passLevel;

    // --- guides --------------------------------------------------------------------------------
    // Starts the level's guide; `done` runs when it has finished (at once without one).
    std::function<void(int level, std::function<void()> done)> startLevelGuide =
        [](int, std::function<void()> done) { done(); };
    // A booster acts: the running level guide moves on when it stands at this guide and step.
    std::function<void(int guideId, int step)> advanceGuideAt = [](int, int) {};

    static RuleSeams& Get() {
        static RuleSeams seams;
        return seams;
    }
    static void Reset() { Get() = RuleSeams{}; }
};

} // namespace Match3
