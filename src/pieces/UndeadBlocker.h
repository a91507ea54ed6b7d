#pragma once
#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"

namespace Match3 {

// A stone post: it stands for the whole level. A hit on it returns nothing and announces nothing,
// so neither neighbours nor goals ever take it for destroyed.
class UndeadBlocker : public IBlock {
public:
    bool CanItContainChip() override { return false; }
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;

    static void DescribeFields(Engine::FieldSet<UndeadBlocker>&) {}
};

} // namespace Match3
