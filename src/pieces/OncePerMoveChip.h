#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IChip.h"

namespace Match3 {

// The common part of the layered chips that lose at most one layer per move to neighbouring
// matches (lamp, gourd, cocoon): a drawing per layer of which only the current one shows, the
// layer count, and the mark that a neighbour hit was taken this move, which the piece's end-of-move
// reaction clears. Direct hits on the slot take a layer each, without that limit.
class OncePerMoveChip : public IChip, public ILayered, public IDestroyable, public INeedToBeSetup {
public:
    // Drawing i shows while i + 1 layers remain.
    std::vector<Engine::Handle<Engine::GameObject>> layerObjects;

    int GetLayerCount() override { return m_layer; }
    int layer() const override { return m_layer; }
    void setLayer(int value) override { m_layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 3; }

    void Initialize() override;
    void OnKill() override;
    Engine::Routine Destroying() override;

    // Which drawings show now.
    std::vector<bool> Shown() const;
    int Drawings() const { return static_cast<int>(layerObjects.size()); }

    template <class T> static void DescribeLayers(Engine::FieldSet<T>& f) {
        f.Field("layerObjects",
                static_cast<std::vector<Engine::Handle<Engine::GameObject>> T::*>(&OncePerMoveChip::layerObjects));
    }

protected:
    // Shows drawing `layer` - 1 only (none at 0).
    void ShowLayer(int layer);
    // The neighbour rule of these chips: a plain (non-bomb) chip matched beside the piece.
    bool MatchedBeside(ISlotContent* content) const;
    virtual void OnContentDestroyed(ISlotContent* content) = 0;

    int m_layer = 1;

private:
    void Handler(ISlotContent* content) { OnContentDestroyed(content); }
};

} // namespace Match3
