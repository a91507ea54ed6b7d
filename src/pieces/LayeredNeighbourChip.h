#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IChip.h"

namespace Match3 {

// A chip of stacked layers that loses one for each chip matched beside it (sky lanterns, coin
// purses). Each layer has a drawing; a lost layer's drawing is hidden rather than destroyed, and a
// piece going back to its pool shows its template's layers again, so a reused piece looks whole.
class LayeredNeighbourChip : public IChip,
                             public ILayered,
                             public IDestroyable,
                             public INeedToBeSetup,
                             public IGenerated,
                             public IGeneratedWithProbability {
public:
    // One drawing per layer; index 0 is the last layer.
    std::vector<Engine::Handle<Engine::GameObject>> layerObjects;

    int GetLayerCount() override { return m_layer; }
    int layer() const override { return m_layer; }
    void setLayer(int value) override { m_layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 1; }

    void Initialize() override;
    void Reset() override;
    void OnKill() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot*) override {}
    void OnChangeLayer(int layer) override;

    // Which drawings show now.
    std::vector<bool> Shown() const;

    template <class T> static void DescribeLayers(Engine::FieldSet<T>& f) {
        f.Field("layerObjects", static_cast<std::vector<Engine::Handle<Engine::GameObject>> T::*>(
                                    &LayeredNeighbourChip::layerObjects));
        f.Field("layer", static_cast<int T::*>(&LayeredNeighbourChip::m_layer));
    }

protected:
    // The burst of the last layer, shown for two seconds under the slot.
    virtual void ShowBreakEffect(Slot* slot) = 0;
    void OnChipDestroyed(ISlotContent* content);
    void Show(const std::vector<bool>& shown);

    int m_layer = 1;

private:
    bool m_captured = false;
    int m_templateLayer = 1;
    std::vector<bool> m_templateShown;
};

} // namespace Match3
