#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"

namespace Match3 {

// A street lamp of a group laid out by the level: it goes dark when a match touches it or anything
// hits it, and when the last lamp of its group goes dark the whole group breaks together.
class LightGroup : public IBlock, public IDestroyable, public ISortingLayer {
public:
    static constexpr float kBreakSeconds = 0.2f;
    // The group's background is drawn at order 1 over the cells.
    static constexpr int kAboveGroupBackground = 2;

    Engine::Handle<Engine::GameObject> openLayer;
    Engine::Handle<Engine::GameObject> closeLayer;
    // The lamp is dark.
    bool turnOff = false;

    bool CanItContainChip() override { return false; }
    int destroyReward() const override { return 1; }

    void Initialize() override;
    void OnKill() override;
    // A lit lamp goes dark and the hit scores nothing; a dark one breaks only with its group.
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    Engine::Routine Destroying() override;
    // Above its group's background, which lies over the board's cells.
    void sortingLayer(int y) override;

    static void DescribeFields(Engine::FieldSet<LightGroup>& f) {}

private:
    void OnContentDestroyed(ISlotContent* content);
    void TurnOff();
    void Light(bool lit);
};

} // namespace Match3
