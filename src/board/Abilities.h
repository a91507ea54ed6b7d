#pragma once
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "src/board/BoardFwd.h"
#include "src/board/ItemColor.h"

// The abilities a board piece may have beside its base class. The board, rules, boosters and goals
// test for them with dynamic_cast and call what they offer.
namespace Match3 {

// A piece with layers: each hit removes one until the last.
class ILayered {
public:
    virtual ~ILayered() = default;
    virtual int GetLayerCount() = 0;
    virtual int layer() const = 0;
    virtual void setLayer(int value) = 0;
    // Called when a hit removed a layer but not the last; `layer` is the count now left.
    virtual void OnChangeLayer(int layer) = 0;
    virtual int destroyLayerReward() const = 0;
};

// A piece that is destroyed (with its own animation) when its last hit comes. Whether its
// destruction has begun is the slot content's own `destroying()`, so a piece does not answer it twice.
class IDestroyable {
public:
    virtual ~IDestroyable() = default;
    // The piece's own destroy animation, run to its end by the destroying routine.
    virtual Engine::Routine Destroying() = 0;
    virtual int destroyReward() const = 0;
};

// `IColored` (colour read and write) is the framework's interface, named in ItemColor.h.

class ISounded {
public:
    virtual ~ISounded() = default;
    virtual std::vector<std::string> GetSoundNames() = 0;
};

class IAnimated {
public:
    virtual ~IAnimated() = default;
    virtual std::vector<std::string> GetAnimationNames() = 0;
};

// A special piece that mixes with a second one when both are tapped together.
class IMixable {
public:
    virtual ~IMixable() = default;
    virtual int GetMixingLogicPriority() = 0;
    virtual Engine::Routine Mixing(IChip* secondChip, IChip* clickChip, std::vector<Slot*> combineSlots) = 0;
};

// An exploding piece.
class IBomb {
public:
    virtual ~IBomb() = default;
    virtual Engine::Routine Explode() = 0;
    // The slots its explosion will hit.
    virtual std::vector<Slot*> GetExplodeScope() = 0;
};

class IGoalExclusive {
public:
    virtual ~IGoalExclusive() = default;
    virtual bool IsCompatibleWithGoal(ILevelGoal* goal) = 0;
};

class ILevelRuleExclusive {
public:
    virtual ~ILevelRuleExclusive() = default;
    virtual bool IsCompatibleWith(LevelRule* rule) = 0;
};

// Marks the plain pieces a new slot may be filled with; each piece answers for itself.
class IDefaultSlotContent {
public:
    virtual ~IDefaultSlotContent() = default;
    virtual bool CanBeSetInNewSlot(const LevelDesign* design, const SlotSettings* slot) = 0;
};

// A piece set up after it is placed: from its record of the level file, or without one.
class INeedToBeSetup {
public:
    virtual ~INeedToBeSetup() = default;
    virtual void OnSetupByContentInfo(Slot* slot, const SlotContent* info) = 0;
    virtual void OnSetup(Slot* slot) = 0;
};

class ISetRandomElementData {
public:
    virtual ~ISetRandomElementData() = default;
    // `info`: the level record of the slot the piece was drawn for; none for pieces of a generator.
    virtual void OnSetupRandomElementInfo(Slot* slot, const SlotContent* info) = 0;
};

// A piece covering 2 x 2 slots answers 2.
class IBigSize {
public:
    virtual ~IBigSize() = default;
    virtual int GetSize() = 0;
};

// A piece that orders its own sprites for row `y`.
class ISortingLayer {
public:
    virtual ~ISortingLayer() = default;
    virtual void sortingLayer(int y) = 0;
};

// A board shuffle may move the piece.
class IShuffled {
public:
    virtual ~IShuffled() = default;
};

// Generators may make the piece.
class IGenerated {
public:
    virtual ~IGenerated() = default;
};

class IGeneratedWithProbability {
public:
    virtual ~IGeneratedWithProbability() = default;
};

class IGeneratedWithCondition {
public:
    virtual ~IGeneratedWithCondition() = default;
    virtual bool GenerationCondition() = 0;
};

// A piece whose end-of-move logic the level runs once per move, and which keeps its state as text.
class IReactionProvider {
public:
    virtual ~IReactionProvider() = default;
    virtual Engine::Routine GetReactorLogic() = 0;
    virtual std::string Serialize() = 0;
    virtual void Deserizalie(const std::string& raw) = 0;
};

} // namespace Match3
