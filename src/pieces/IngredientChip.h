#pragma once
#include <vector>

namespace Match3 {

class IChip;

// The ingredient chips that fall to the bottom of the board to be collected. None exists yet: the
// rule's ingredient wait finds nothing to wait for.
class IngredientChip {
public:
    static std::vector<IChip*> All() { return {}; }
    static bool WillBeCollected(IChip*) { return false; }
};

} // namespace Match3
