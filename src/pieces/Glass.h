#pragma once
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/FieldSet.h"
#include "src/board/ISlotModifier.h"

namespace Match3 {

// A pane of glass under a slot's chip, of up to three layers: it is hit together with the chip
// whenever the slot is hit (and nothing covers it), one layer per hit.
class Glass : public ISlotModifier, public ILayered, public IDestroyable, public INeedToBeSetup, public IGoalExclusive {
public:
    static constexpr const char* glass_layer_parameter = "Glass_level";
    static constexpr int kLayers = 3;

    // The pane and its shine for each layer count, index 0 for the last layer.
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    std::vector<std::shared_ptr<Engine::Sprite>> glasses;
    Engine::Handle<Engine::SpriteRenderer> renderer;
    Engine::Handle<Engine::SpriteRenderer> glass;

    int GetLayerCount() override { return kLayers; }
    int layer() const override { return m_layer; }
    void setLayer(int value) override { m_layer = value; }
    int destroyLayerReward() const override { return 0; }
    int destroyReward() const override { return 3; }

    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;
    void OnChangeLayer(int layer) override;
    Engine::Routine Destroying() override;
    bool IsCompatibleWithGoal(ILevelGoal* goal) override;

    static void DescribeFields(Engine::FieldSet<Glass>& f);

private:
    void ShowLayer(int layer);

    int m_layer = 1;
};

} // namespace Match3
