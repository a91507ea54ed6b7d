#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/board/IBlock.h"
#include "src/board/ItemColor.h"

namespace Match3 {

// A padlock over a chip: it shows how many hits it still needs, and takes them only from
// explosions and boosters that reach its slot (no neighbour rule). When it opens, the chip under it
// is free to fall again.
class LockBlock : public IBlock, public ILayered, public IDestroyable, public INeedToBeSetup {
public:
    // The most hits a padlock can count.
    static constexpr int kLayerCount = 99;
    // How far the ones digit moves right when the tens digit shows (board units).
    static constexpr float kDigitShift = 0.1f;
    // Drawing order over the chip of its cell.
    static constexpr int kOverChip = 4;

    // The counter: the object holding it, its two digit places and the drawings of the ten digits
    // (board sprites; the count is drawn with them rather than a text widget, which the board's
    // cameras do not draw).
    Engine::Handle<Engine::GameObject> counterObject;
    Engine::Handle<Engine::SpriteRenderer> tens;
    Engine::Handle<Engine::SpriteRenderer> ones;
    std::vector<std::shared_ptr<Engine::Sprite>> digits;
    int stack = 0;
    bool pressed = false;
    // Nothing in the game stacks padlocks, so the damage of a hit stays 0.
    int damage = 0;

    bool CanItContainChip() override { return true; }
    int GetLayerCount() override { return kLayerCount; }
    int layer() const override { return m_layer; }
    void setLayer(int value) override { m_layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 1; }
    ItemColor color() const { return m_color; }

    void Setup(Slot* slot, const SlotContent* content) override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    void OnPress() override;
    void OnUnpress() override;
    void OnChangeLayer(int layer) override;
    Engine::Routine Destroying() override;
    std::vector<std::string> GetSoundNames() override;

    // The counter as shown now.
    std::string CounterText() const;

    static void DescribeFields(Engine::FieldSet<LockBlock>& f);

private:
    void ShowCounter();

    void SetCounter(int value);

    int m_layer = 1;
    std::string m_counterText;
    ItemColor m_color = ItemColor::Unknown;
};

} // namespace Match3
