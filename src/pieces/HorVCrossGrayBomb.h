#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "src/pieces/BombPlans.h"
#include "src/pieces/CrossGrayBomb.h"

namespace Match3 {

// The rocket: a line bomb that clears its whole row or its whole column. Which one is fixed once,
// when it is set up in its slot (after the level file's direction is known): its own direction, else
// the level's choice, else a draw with the design's probability.
class HorVCrossGrayBomb : public CrossGrayBomb, public INeedToBeSetup, public ISortingLayer {
public:
    static constexpr int kHorizontalEffectRow = 13;
    static constexpr int kVerticalEffectRow = 43;

    // [0] the horizontal look, [1] the vertical one.
    std::vector<std::shared_ptr<Engine::Sprite>> icons;
    Engine::Handle<Engine::GameObject> HGameObject;
    Engine::Handle<Engine::GameObject> VGameObject;
    // The name the slot content knows as its destroy-complete effect (none when empty).
    std::string destroyCompleteEffect;

    BombPlans::RocketLook look() const { return m_look; }

    void Initialize() override;
    void Reset() override;
    void Setup(Slot* slot, const SlotContent* content) override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override {}
    void OnSetup(Slot* slot) override;
    void OnCreateDestroyingEffect(IEffect* effect) override {}
    void PlayDestroyCompleteEffect(Slot* slot) override;
    void sortingLayer(int y) override;

    LV_FIELDS_DERIVED(HorVCrossGrayBomb, CrossGrayBomb, icons, HGameObject, VGameObject, destroyCompleteEffect)

private:
    void ChooseLook();
    void ShowLook(BombPlans::RocketLook look);
    BombPlans::RocketLook m_look = BombPlans::RocketLook::Horizontal;
};

} // namespace Match3
