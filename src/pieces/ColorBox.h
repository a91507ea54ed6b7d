#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"
#include "src/board/ItemColor.h"

namespace Match3 {

// A dyed crate: every chip of its own colour matched beside it takes one layer (three touching
// chips of one match take three), chips of other colours none. A cage over it keeps neighbour
// matches away, not explosions.
class ColorBox : public IBlock, public ILayered, public IDestroyable, public INeedToBeSetup, public IColored {
public:
    static constexpr int kBreakRow = 27;
    static constexpr int kLayerSoundRow = 46;
    static constexpr float kEffectSeconds = 1.25f;

    // Drawing i shows while i + 1 layers remain.
    std::vector<Engine::Handle<Engine::GameObject>> layerObjects;

    bool CanItContainChip() override { return false; }
    int GetLayerCount() override { return m_layer; }
    int layer() const override { return m_layer; }
    void setLayer(int value) override { m_layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 3; }
    ItemColor color() const override { return m_color; }
    void SetColor(ItemColor value) override { m_color = value; }

    void Initialize() override;
    void OnKill() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    void OnChangeLayer(int layer) override;
    Engine::Routine Destroying() override;
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    std::string GetGoalIconName(const std::string& goalIconName, ItemColor color) override;

    std::vector<bool> Shown() const;
    int Drawings() const { return static_cast<int>(layerObjects.size()); }
    // The effect a layer change shows: the break effect's name with the colour at the last layer,
    // with the colour and "2" at one layer left; none at other layers.
    static std::string EffectName(const std::string& breakEffect, ItemColor color, int layer);

    static void DescribeFields(Engine::FieldSet<ColorBox>& f);

private:
    void OnContentDestroyed(ISlotContent* content);
    void Paint();
    void ShowLayer(int layer);

    int m_layer = 1;
    ItemColor m_color = ItemColor::Blue;
};

} // namespace Match3
