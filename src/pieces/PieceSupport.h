#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "src/board/HitReason.h"
#include "src/board/ItemColor.h"
#include "src/board/kit/int2.h"

namespace Engine {
class GameObject;
}

namespace Match3 {

class ContentAnimator;
class ISlotContent;
class Slot;
class SlotContent;

// What a neighbour rule sees of a content about to be destroyed. Plain data, so the rule is tested
// as a table without a board.
struct DestroyedNeighbour {
    bool isChip = false;
    bool isStone = false;
    bool isBomb = false;
    HitReason reason = HitReason::Unknown;
    // None when the content sits in no slot.
    std::optional<int2> cell;
    std::optional<ItemColor> color;
};

// The variants of the neighbour rule.
struct NeighbourRule {
    bool ignoreStones = true;
    bool ignoreBombs = true;
    // Only matched chips of this colour count.
    std::optional<ItemColor> sameColor;
};

namespace Neighbours {

// Straight neighbours or the same cell; a piece or content without a cell is never adjacent.
bool Adjacent(std::optional<int2> a, std::optional<int2> b);
// A chip destroyed by a match beside `own`, within the rule's variant. Hits answered to it carry the
// reason Unknown, so whatever they destroy never counts here in turn and nothing cascades.
bool Counts(const DestroyedNeighbour& destroyed, std::optional<int2> own, const NeighbourRule& rule);
// The rule's view of a live content.
DestroyedNeighbour Describe(ISlotContent* content);
// The cell of a piece's slot; none without one.
std::optional<int2> CellOf(const ISlotContent* piece);

} // namespace Neighbours

// Which of a piece's layer drawings show, as plain functions (index 0 is the last layer).
namespace LayerVisuals {

// Set up with `layer` layers: drawings at `layer` and above are hidden; with three or more drawings
// only drawing `layer` - 1 shows.
std::vector<bool> AtSetup(int drawings, int layer);
// After a hit left `layer` layers: from the top down to `layer`, each drawing still shown hands over
// to the one below it and is hidden.
std::vector<bool> AfterLayerDown(std::vector<bool> shown, int layer);

} // namespace LayerVisuals

// Level values that must fit what the piece can show: out-of-range ones give an error line naming
// the level, the cell and the piece, and the nearest valid value.
namespace PieceInput {

// A layer count within 1 .. drawings (values below 1 read as 1, as the level format intends).
int Layer(const ISlotContent* piece, const Slot* slot, int requested, int drawings);
// One of the six chip colours: a value outside them gives the nearest one.
ItemColor ChipColor(const ISlotContent* piece, const Slot* slot, ItemColor requested);
// The "layer" and "color" parameters of a record, with the format's defaults when missing.
int IntParameter(const SlotContent* info, const char* name, int fallback);
ItemColor ColorParameter(const SlotContent* info, const char* name);

} // namespace PieceInput

// The shared moves of piece routines.
namespace PieceFx {

// The lower-case colour name of the six chip colours ("red" ...); empty for any other value.
std::string ColorName(ItemColor color);
// A one-shot effect by template path or by effect row, placed under the slot at zero offset and unit
// scale for `seconds`.
Engine::GameObject* Show(const std::string& path, float seconds, Slot* slot);
Engine::GameObject* ShowRow(int row, float seconds, Slot* slot);
void PlaySound(const std::string& path);
// Plays the named clip and waits while it plays, for one cycle at most: a clip authored to loop
// would otherwise hold the piece, and the gravity lock with it, for ever.
Engine::Routine PlayOneCycle(ContentAnimator* animator, std::string name);

} // namespace PieceFx

} // namespace Match3
