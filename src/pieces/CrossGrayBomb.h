#pragma once
#include <vector>

#include "engine/templates/FieldSet.h"
#include "src/board/IChip.h"
#include "src/board/kit/Side.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// A line bomb: when destroyed it sweeps beams from its cell in its set directions, one cell further
// every 0.02 s, to the edge of the level's active area, each beam `offset` cells wide on either side.
class CrossGrayBomb : public IChip, public IBomb, public IDestroyable, public ILevelRuleExclusive {
public:
    static constexpr int kBonusCoins = 2;

    int offset = 0;
    bool top = false, topRight = false, right = false, bottomRight = false;
    bool bottom = false, bottomLeft = false, left = false, topLeft = false;
    bool animating = false;

    // The set directions: Top, TopRight, Right, BottomRight, Bottom, BottomLeft, Left, TopLeft.
    std::vector<Side> Sides() const;

    void Initialize() override;
    void Reset() override;
    void OnCreateDestroyingEffect(IEffect* effect) override;

    Engine::Routine Explode() override;
    // Its own slot, then the slots of the sweep in the order it hits them.
    std::vector<Slot*> GetExplodeScope() override;
    Engine::Routine Destroying() override;
    int destroyReward() const override { return 3; }
    bool destroying() const override { return ISlotContent::destroying(); }
    bool IsCompatibleWith(LevelRule* rule) override;

    LV_FIELDS(CrossGrayBomb, offset, top, topRight, right, bottomRight, bottom, bottomLeft, left, topLeft,
              animating)

protected:
    const char* IconPath() const override { return "Icon/RealIcon"; }
    void SetSides(const std::vector<Side>& sides);
    // The sweep from the bomb's cell over the board as it is now.
    std::vector<std::vector<int2>> PlanSweep() const;

private:
    bool m_shrunk = false;
};

} // namespace Match3
