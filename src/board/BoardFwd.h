#pragma once

// The board's classes named across headers, so an ability or hook can mention one without pulling
// its header (and without a lower layer including a higher one).
namespace Match3 {
class ILiveContent;
class ISlotContent;
class Slot;
class IChip;
class IBlock;
class ICage;
class ISlotMask;
class ISlotModifier;
class IChipModifier;
class IChipMix;
class IEffect;
class ILevelGoal;
class LevelRule;
class LevelDesign;
class SlotSettings;
class SlotContent;
class ContentAnimator;
class ContentSound;
} // namespace Match3
