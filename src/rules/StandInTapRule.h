#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "src/board/kit/int2.h"
#include "src/rules/LevelRule.h"

namespace Match3 {

class Slot;

// A stand-in for the level's tap rule, so the board can be played until the real rule arrives: it
// builds the field, starts the refill, and a tap on a plain chip removes the group of two or more
// same-coloured chips that touch it along the four straight sides, spending one move. No specials,
// no goals checked, no end of level.
class StandInTapRule : public LevelRule {
public:
    // The slots of the last tap that reached the rule, and how many taps did.
    int2 lastTapped{-1, -1};
    int taps = 0;

    void Control(bool isBegan, bool isPress, bool IsOverUI, Engine::Vector2 point) override;
    void Control() override;
    bool IsThereAnyMoves() override;
    bool IsThereAnySolutions() override { return IsThereAnyMoves(); }
    std::optional<std::vector<ItemColor>>
    ColorGeneration(const std::vector<ItemColor>& colors,
                    const std::vector<std::pair<Side, ItemColor>>& nears, GenerationType type) override;

    // Resolves one tap on `slot`: answers how many pieces the group had (0 when refused).
    int Match(Slot* slot);
    // The same-colour group of plain chips around `first` along straight sides, `first` included.
    static std::vector<Slot*> Matcher(Slot* first);

protected:
    Engine::Routine _Session() override;
};

} // namespace Match3
