#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "src/ui/ItemColor.h"

namespace Match3 {

// A draw from [0, 1], both ends possible; the game's come from the seeded random service, tests
// inject their own.
using UnitDraw = std::function<float()>;

// The colours a generator can draw: cumulative bounds over the unit interval in ascending colour
// order (only colours with a positive weight), and the total weight they were made from. With an
// extension weight the last bound stays below 1 and the rest of the interval is the extension's.
struct ColorBounds {
    std::vector<std::pair<ItemColor, float>> bounds;
    float weight = 0;
    // Whether any colour can be drawn.
    bool HasColor() const { return !bounds.empty(); }
};

// Fits a group's colour list to the level's colour count: missing colours of 0 .. count - 1 are
// appended with weight 10, entries past the count are dropped. A value missing for a key reads as 0.
void FitColorWeights(std::vector<ItemColor>& keys, std::vector<int>& values, int colorCount);

// The weight per colour from the fitted lists; a later position of one colour replaces an earlier.
std::map<ItemColor, int> ColorWeightTable(const std::vector<ItemColor>& keys, const std::vector<int>& values);

// Bounds from the colour weights plus an extension weight (0: none). Weights of colours outside
// 0..5 and negative weights take no share (each such entry is named in `problems`). When no colour
// of 0..5 has a positive weight, the level's colours 0 .. `fallbackColors` - 1 share evenly instead
// (also named in `problems`), so a draw always ends.
ColorBounds BuildColorBounds(const std::map<ItemColor, int>& weights, int extWeight, int fallbackColors,
                             std::vector<std::string>* problems = nullptr);

// The first colour of Red .. Orange whose bound lies above r, or Unknown when none does.
ItemColor ColorAt(const ColorBounds& bounds, float r);

// One draw of a colour: Unknown when r falls outside every colour's bound.
ItemColor DrawColor(const ColorBounds& bounds, const UnitDraw& draw);

// One element code of a generator: an ordinary chip of `chipId` in a drawn colour or, when the draw
// lands in the extension's share and `extensionAllowed` says it may, the code `drawExtension` gives
// (and `total` grows by one). Otherwise the colours are drawn again; after many fruitless draws the
// last draw is scaled into the colours' share, so a draw never loops on bounds without colours.
int DrawGeneratorCode(const ColorBounds& bounds, int chipId, bool extensionAllowed,
                      const std::function<int()>& drawExtension, const UnitDraw& draw, int& total);

// An element in a drawn colour (`elementId` × 1000 + colour), drawn again while outside the colours.
int DrawColoredElement(const ColorBounds& bounds, int elementId, const UnitDraw& draw);

// Open (1), closed (0) or neither (-1) for a piece placed from open/close weights.
int DrawLayerWeight(int openWeight, int closeWeight, const UnitDraw& draw);

// A weighted pick among entries: cumulative bounds in entry order (entries with no share left out).
struct WeightedPick {
    std::vector<std::pair<float, int>> bounds; // bound, entry index
    int sumWeight = 0;
};
WeightedPick BuildWeightedPick(const std::vector<int>& weights);
// The index of the first entry whose bound lies above r, or -1 (empty pick, or r at the very top).
int PickAt(const WeightedPick& pick, float r);

} // namespace Match3
