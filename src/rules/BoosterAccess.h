#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "src/board/ILiveContent.h"

namespace Match3 {

// What the rule and the booster assistant need of a booster content. The boosters sit above the
// rules: each booster class derives from this beside its live-content base, and the rules reach it
// by casting the live content they were given.
class IBoosterLogic {
public:
    // Where a booster came from.
    enum class Source : int32_t {
        None = 0,
        FrontBooster = 1,
        ContinueWin = 2,
        BuyFiveMoves = 3,
        LevelWinBonus = 4
    };

    Source source = Source::None;
    // The sound a bomb booster plays when it puts its bomb down.
    std::string boosterSoundName;

    virtual ~IBoosterLogic() = default;
    // Performs the booster; the booster assistant runs it to its end.
    virtual Engine::Routine Logic() = 0;
    // Boosters that can be used several times end when cancelled; the others ignore it.
    virtual bool IsMultipleUse() const { return false; }
    virtual void Cancel() {}
};

namespace Boosters {

// Makes the named booster content (kind Booster) as a live content that is a booster. None, with an
// error line, when there is no such template or it holds no booster, so no caller runs a null one.
ILiveContent* Make(const std::string& name);
// The booster side of a live content; none for anything else.
IBoosterLogic* Logic(ILiveContent* content);

// Replaces how boosters are made (tests); an empty maker goes back to the board's templates.
void SetMaker(std::function<ILiveContent*(const std::string& name)> maker);

} // namespace Boosters
} // namespace Match3
