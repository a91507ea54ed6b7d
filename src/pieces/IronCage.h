#pragma once
#include "src/board/ICage.h"

namespace Match3 {

// A rope net over a chip: it holds the chip in place and takes the slot's hits until it snaps. A chip
// matched on its cell or beside it breaks it too.
class IronCage : public ICage, public IDestroyable {
public:
    static constexpr const char* kSound = "Match3Submodule/Export/Audio/Sound/101_item_rope";
    static constexpr int kBreakRow = 34;
    static constexpr float kBreakSeconds = 1.25f;

    bool CanItContainChip() override { return true; }
    int destroyReward() const override { return 1; }
    void Initialize() override;
    void OnKill() override;
    Engine::Routine Destroying() override;

private:
    void OnContentDestroyed(ISlotContent* content);
};

} // namespace Match3
