#pragma once
#include <optional>

#include "engine/core/Color.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IChip.h"
#include "src/board/ItemColor.h"

namespace Match3 {

// The plain coloured chip the player taps in groups of two or more.
class SimpleChip : public IChip,
                   public IColored,
                   public IDestroyable,
                   public IDefaultSlotContent,
                   public INeedToBeSetup,
                   public IShuffled {
public:
    ItemColor color() const override { return _color; }
    void SetColor(ItemColor value) override { _color = value; }

    void Reset() override;
    void HideCanClickTip() override;

    Engine::Routine Destroying() override;
    int destroyReward() const override { return 1; }
    bool destroying() const override { return ISlotContent::destroying(); }
    bool CanBeSetInNewSlot(const LevelDesign* design, const SlotSettings* slot) override { return true; }
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;

    // The start colour of the burst's particles for a chip colour; none for colours without one.
    static std::optional<Engine::Color> BurstColor(ItemColor color);

    static void DescribeFields(Engine::FieldSet<SimpleChip>& f);

private:
    ItemColor _color = ItemColor::Unknown;
    Engine::Handle<Engine::SpriteRenderer> iconRender;
};

} // namespace Match3
