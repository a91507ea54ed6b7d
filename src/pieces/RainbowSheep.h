#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/IBlock.h"
#include "src/pieces/Reaction.h"

namespace Match3 {

// A paper dragon over 2x2 cells: three layers, hurt only by explosions and boosters, and by each of
// them at most once per move, however many of its cells a blast covers.
class RainbowSheep : public IBlock,
                     public ILayered,
                     public IDestroyable,
                     public IBigSize,
                     public INeedToBeSetup {
public:
    static constexpr int kLayers = 3;
    static constexpr float kEffectSeconds = 1.5f;
    static constexpr const char* kLayerSound = "Match3Submodule/Export/Audio/Sound/161_item_stone1";
    static constexpr const char* kBreakSound = "Match3Submodule/Export/Audio/Sound/161_item_stone2";
    static constexpr const char* kLayerEffect =
        "Match3Submodule/Export/Match/LevelPrefabs/Feature/RainbowSheep_layer_destroy_effect";
    static constexpr const char* kBreakEffect =
        "Match3Submodule/Export/Match/LevelPrefabs/Feature/RainbowSheep_all_destroy_effect";

    // A bomb or booster that has hit in this move, in the life it hit in: a pooled bomb that comes
    // back later in the move is a new source.
    struct Source {
        Engine::Handle<ILiveContent> content;
        std::uint64_t life = 0;
    };

    // One drawing per layer; drawing i shows at layer i + 1.
    std::vector<Engine::Handle<Engine::GameObject>> layerObjects;
    std::vector<Source> privBombs;

    bool CanItContainChip() override { return false; }
    int GetSize() override { return 2; }
    int GetLayerCount() override { return static_cast<int>(layerObjects.size()); }
    int layer() const override { return m_layer; }
    void setLayer(int value) override { m_layer = value; }
    int destroyLayerReward() const override { return 1; }
    int destroyReward() const override { return 3; }

    void Reset() override;
    int Hit(HitReason reason, ILiveContent* from, bool ancestor) override;
    void OnChangeLayer(int layer) override;
    Engine::Routine Destroying() override;
    void OnSetupByContentInfo(Slot* slot, const SlotContent* info) override;
    void OnSetup(Slot* slot) override;

    // Whether `from` already took its layer in this move.
    bool HasHit(const ILiveContent* from) const;

    static void DescribeFields(Engine::FieldSet<RainbowSheep>& f);

private:
    void Place(Slot* slot);
    void ShowLayer(int layer);

    int m_layer = kLayers;
};

// Forgets, after each spent move, which bombs and boosters hit each dragon.
class RainbowSheepReaction : public MoveReaction {
public:
    Engine::Routine React() override;
};

} // namespace Match3
