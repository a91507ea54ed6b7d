#pragma once
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IChip.h"

namespace Match3 {

// The bomb: when destroyed it blasts the square around it (5x5, or 3x3 when a mix made it), each
// cell hit as a bomb explosion with the bomb as the hitter, so other bombs in it go off in turn.
class GrayBomb : public IChip,
                 public IBomb,
                 public IDestroyable,
                 public ILevelRuleExclusive,
                 public ISortingLayer {
public:
    static constexpr int kEffectRow = 12;
    static constexpr int kBonusCoins = 3;

    void Initialize() override;
    void Reset() override;
    void RefreshChainLayer() override { IChip::RefreshChainLayer(); }

    Engine::Routine Explode() override;
    // The active slots the blast will hit, in the order it hits them.
    std::vector<Slot*> GetExplodeScope() override;
    Engine::Routine Destroying() override;
    int destroyReward() const override { return 3; }
    bool destroying() const override { return ISlotContent::destroying(); }
    bool IsCompatibleWith(LevelRule* rule) override;
    void sortingLayer(int y) override;

    LV_FIELDS(GrayBomb)

private:
    const char* IconPath() const override { return "Icon/RealIcon"; }
    void ShowIcon(bool shown);
    int Radius() const;
    Engine::Handle<Engine::SpriteRenderer> m_realIcon;
};

} // namespace Match3
