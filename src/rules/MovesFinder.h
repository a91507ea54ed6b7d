#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "src/board/ItemColor.h"
#include "src/board/kit/int2.h"
#include "src/rules/GroupMatcher.h"

namespace Match3 {

class Slot;
class ISlotContent;

// What the move finder needs to know of a piece beyond the group rule: which kind of special it is.
// Pieces live above the rules, so the live board asks `MovesFinder::pieceKind` (installed by them).
enum class FinderPiece { None, Plain, Bomb, ColorBomb, Rocket, OtherBomb, Other };

// One cell as the finder scores it, beside the group rule's picture of the same cell (same index).
struct FinderCell {
    int2 position;
    // The summed goal value of the cell's slot.
    int assess = 0;
    // The cell has a current content, and that content's element row has destroy type 2.
    bool hasContent = false;
    bool destroyType2 = false;
    FinderPiece piece = FinderPiece::None;
    // The cells a bomb here would hit (for bombs and rockets), in the bomb's own order.
    std::vector<int> scope;
};

// The finder's whole picture: the group rule's board, the finder's cells, the eight-side neighbours
// and the draw that picks a random tap slot (index below `n`).
struct FinderBoard {
    Grouping::Board board;
    std::vector<FinderCell> cells;
    std::function<int(int n)> pick;

    // The cell at `position`, -1 when the board has none there.
    int At(int2 position) const;
};

// One slot of a move and its goal value.
struct Unit {
    int slot = -1;
    ItemColor color = ItemColor::Universal;
    bool isBomb = false;
    int potential = 0;

    Unit(const FinderBoard& board, int slot);
    // "Unit Coord:(x, y) Potential:p".
    std::string ToString(const FinderBoard& board) const;
};

// One candidate tap: the group (or bomb group), its score and the slot to tap.
struct Move {
    int clickSlot = -1;
    std::vector<int> slots;
    std::vector<Unit> units;
    int potential = 0;
    ItemColor color = ItemColor::Universal;

    // Builds and scores the move of `slots` (never empty) on `board`.
    Move(const FinderBoard& board, std::vector<int> slots);
    void Add(const Unit& unit);
    // "Move Count:n Potential:p".
    std::string ToString() const;

private:
    void LookforFutureCombine(const FinderBoard& board);
    void LookForDoubleRocketClickSlot(const FinderBoard& board);
    void LookforBigAssessRocketCreatePosition(const FinderBoard& board);
    void DebugInfo(const std::string& title, int value) const;
};

// Lists every tap that would do something and scores each one by how much it helps the level's
// goals, so the game can play a level by itself. Groups come from the tap rule's own group rule, and
// no candidate touches a falling or busy cell, so the tap rule never refuses what the finder offers.
class MovesFinder {
public:
    static constexpr int CreateDisco = 20;
    static constexpr int CreateBomb = 10;
    static constexpr int CreateRocket = 5;
    static constexpr int CreateCombination = 15;
    static constexpr int CreateMaybeCombination = 7;
    static constexpr int ExplordBigCombination = 20;

    // Every colour group of two or more, then every bomb group, each cell in one at most.
    static std::vector<std::vector<int>> FindMoves(const FinderBoard& board);
    // The first move of the highest potential; none when nothing can be tapped. With `accepts`, only
    // moves whose tap slot it accepts count (the tap rule's last word on a slot).
    static std::optional<Move> GetBestMove(const FinderBoard& board,
                                           const std::function<bool(int clickSlot)>& accepts = {});

    // The live board as the finder sees it (the group rule's picture plus goal values and kinds).
    struct LiveBoard {
        FinderBoard finder;
        std::vector<Slot*> slots;
    };
    static LiveBoard ReadLiveBoard();
    // The slot the autopilot should tap now, null when there is no move (the autopilot then waits).
    // A slot another action holds is never offered.
    static Slot* BestTapSlot();

    // The kind of a piece, installed by the pieces; until then a plain chip is any default slot
    // content and every other bomb an unnamed one.
    static inline std::function<FinderPiece(ISlotContent*)> pieceKind;
    // Where the diagnostic lines go (nowhere unless set).
    static inline std::function<void(const std::string&)> debugLog;
};

} // namespace Match3
