#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"

namespace Match3 {

// A stacked crate that takes one layer for a chip matched beside it, then ignores further matches
// until its mark is cleared; a plain one never clears it, so after its first neighbour hit only
// direct hits (bombs, boosters) take its layers. One drawing per layer, only the current one shown.
class Sandwich : public IBlock, public ILayered, public IDestroyable, public INeedToBeSetup {
public:
    static constexpr int kBreakRow = 21;
    static constexpr int kLayerRow = 22;
    static constexpr float kEffectSeconds = 1.25f;

    // Drawing i shows while i + 1 layers remain.
    std::vector<Engine::Handle<Engine::GameObject>> layerObjects;
    // A neighbour match already took a layer.
    bool alreadySubLayer = false;

    bool CanItContainChip() override { return false; }
    int GetLayerCount() override { return m_layer; }
    int layer() const override { return m_layer; }
    void setLayer(int value) override { m_layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 3; }

    void Initialize() override;
    void Reset() override;
    void OnKill() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    void OnChangeLayer(int layer) override;
    Engine::Routine Destroying() override;

    // Which drawings show now.
    std::vector<bool> Shown() const;
    int Drawings() const { return static_cast<int>(layerObjects.size()); }

    template <class T> static void DescribeLayers(Engine::FieldSet<T>& f) {
        f.Field("layerObjects",
                static_cast<std::vector<Engine::Handle<Engine::GameObject>> T::*>(&Sandwich::layerObjects));
        f.Field("layer", static_cast<int T::*>(&Sandwich::m_layer));
    }
    static void DescribeFields(Engine::FieldSet<Sandwich>& f) { DescribeLayers(f); }

protected:
    void ShowLayer(int layer);
    int m_layer = 1;

private:
    void OnContentDestroyed(ISlotContent* content);
};

} // namespace Match3
