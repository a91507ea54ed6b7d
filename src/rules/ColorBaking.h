#pragma once
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace Match3::Baking {

// Colour values as the level file stores them: 0..5 piece colours, 100 unknown, 102 universal.
using Color = int;
using ColorList = std::vector<Color>;
// Neighbour colours by side (0 right, counter-clockwise to 7 bottom-right), in side order.
using Nears = std::map<int, Color>;

constexpr Color kUnknown = 100;
constexpr Color kUniversal = 102;

// How the rule is asked for colours (the rule's own generation modes).
enum class GenerationType { AllUnkonwn = 0, EvenSlots = 1, OddSlots = 2, EvenFinal = 3 };

// The rule's colour choice: allowed colours, neighbour colours, mode; nothing when it gives none.
using Generation = std::function<std::optional<ColorList>(const ColorList&, const Nears&, GenerationType)>;
// A uniform pick from a non-empty list (the seeded random source in play).
using Pick = std::function<Color(const ColorList&)>;

// One designed slot as baking sees it: its position and its current content (block, else chip).
struct Cell {
    int x = 0;
    int y = 0;
    bool hasCurrent = false;
    int elementId = 0;
    Color color = kUnknown;
};

// Gives every current content of unknown colour a concrete colour: candidates from same-element
// neighbours, then passes over odd, even and again odd cells (parity (x + y) mod 2) that ask the rule.
void BakeUnknownColors(std::vector<Cell>& cells, const ColorList& colors, const Generation& generation,
                       const Pick& pick);

// The colour mask's value for a painted colour: a physical colour missing from the mask becomes 0.
Color Masked(const std::map<Color, Color>& mask, Color color);

// The tap rule's answer: for AllUnkonwn the allowed colours no straight neighbour matches; for even and
// odd cells one colour picked from the allowed ones (or the distinct neighbour colours when none are
// allowed); for EvenFinal nothing.
Generation TapRuleGeneration(Pick pick);

bool IsPhysical(Color c);
bool IsMatchWith(Color a, Color b);
bool IsMatchable(Color c);

} // namespace Match3::Baking
