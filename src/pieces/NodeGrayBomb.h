#pragma once
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/pieces/NodeBomb.h"

namespace Match3 {

// The colour bomb: it draws a beam to every plain chip of its colour, makes them flash and then
// hits them all as a match. With a second bomb each target first becomes a bomb of that kind; with
// a second colour bomb every piece on the board does (where a chip may stand).
class NodeGrayBomb : public NodeBomb, public IColored, public ISortingLayer, public INeedToBeSetup {
public:
    static constexpr const char* kLookPrefix = "Match3Submodule/Export/Match/LevelPrefabs/Feature/DiscoBomb_";
    static constexpr const char* kLoopSound = "Match3Submodule/Export/Audio/Sound/彩虹球旋转";
    static constexpr int kCoreRow = 14;
    static constexpr int kBeamRow = 15;
    static constexpr int kFlashRow = 16;
    static constexpr int kHitRow = 17;
    static constexpr int kFinishRow = 18;

    // Where the coloured look is placed.
    Engine::Handle<Engine::GameObject> root;

    ItemColor color() const override { return targetColor; }
    // Shows the look of the colour (one of the six; Unknown shows none until one is chosen). Any other
    // value takes the nearest of the six, with an error line naming the piece's cell.
    void SetColor(ItemColor value) override;

    void Reset() override;
    void OnKill() override;
    void OnDestroy() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    void sortingLayer(int y) override;
    Engine::Routine Mixing(IChip* secondChip, IChip* clickChip, std::vector<Slot*> combineSlots) override;

    // The look shown now (none before a colour is set).
    Engine::GameObject* look() const { return m_look.Get(); }

    LV_FIELDS_DERIVED(NodeGrayBomb, NodeBomb, root)

protected:
    std::vector<Slot*> GetTargets(IChip* second) override;

private:
    void DropLook();
    Engine::Handle<Engine::GameObject> m_look;
    // The piece's object is being destroyed: its look goes with it and is not handed back.
    bool m_destroyed = false;
};

} // namespace Match3
