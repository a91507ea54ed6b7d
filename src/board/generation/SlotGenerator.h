#pragma once
#include <memory>
#include <vector>

#include "src/board/Abilities.h"
#include "src/board/ISlotModifier.h"
#include "src/board/generation/GroupDraws.h"

namespace Match3 {

class GeneratorGroup;
class LevelDesign;
class SlotContent;
class SlotSettings;

// The generator of a column: sits among the modifiers of the column's top slot, draws element codes
// from its generator group and creates the pieces in its slot, one queued above the other, letting
// each fall on before the next is made. Hits reach it with the chip and leave it in place.
class SlotGenerator : public ISlotModifier, public IDefaultSlotContent, public INeedToBeSetup {
public:
    // The group it generates from, owned by the session's design.
    GeneratorGroup* generatorGroup = nullptr;

    bool CanBeSetInNewSlot(const LevelDesign* design, const SlotSettings* slot) override;
    static bool IsTagVisible(const SlotSettings& slot);
    // Binds the generator to the group named by the record's "generatorGroupsIndex" in the selected
    // design and registers it for its column. An index outside the design's groups is an error line
    // and leaves the generator unbound.
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot*) override {}

    // `count` codes of the group (the extension allowed; `total` grows by the extension elements drawn).
    std::vector<int> Generate(int count, int& total);
    // One ordinary chip code of the group.
    int GeneratePlain();
    // Creates the listed elements in the slot while it can take them; the codes not used stay in the
    // list.
    void Routine(std::vector<int>& elementIds);

    GeneratorGroupDraws* Draws() const { return m_draws.get(); }

    void Reset() override;

    // Distance of the first queued piece above the generator and between queued pieces (in slot
    // distances).
    static constexpr float kFirstOffset = 1.45f;
    static constexpr float kQueueStep = 1.3f;

private:
    std::unique_ptr<GeneratorGroupDraws> m_draws;
};

// Stands in a slot only while the field is built: it draws one element of the design's element group
// named by "randomElementIndex", creates it in the slot and goes.
class SlotElementGroup : public ISlotModifier {
public:
    void Setup(Slot* slot, const SlotContent* content) override;
};

} // namespace Match3
