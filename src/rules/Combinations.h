#pragma once
#include <memory>
#include <vector>

#include "engine/templates/FieldSet.h"
#include "src/board/ItemColor.h"

namespace Engine {
class Sprite;
}

namespace Match3 {

// One colour's marker sprite of a combination row.
struct SpriteInfo {
    ItemColor color = ItemColor::Red;
    std::shared_ptr<Engine::Sprite> sprite;
    LV_FIELDS(SpriteInfo, color, sprite)
};

// A row of the tap rule's combination list: a group of at least `minCount` plain chips turns into
// the special piece `combinationElementId`, and its chips show the row's marker meanwhile.
struct Combination {
    int combinationElementId = 0;
    std::vector<SpriteInfo> helper;
    int minCount = 4;
    LV_FIELDS(Combination, combinationElementId, helper, minCount)

    bool IsSuitable(int candidates) const { return candidates >= minCount; }
};

// The first suitable row in list order; -1 for none.
inline int ChooseCombination(const std::vector<Combination>& rows, int candidates) {
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].IsSuitable(candidates)) return static_cast<int>(i);
    return -1;
}

} // namespace Match3
