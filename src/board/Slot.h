#pragma once
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "src/board/Abilities.h"
#include "src/board/HitReason.h"
#include "src/board/ILiveContent.h"
#include "src/board/SlotLocks.h"
#include "src/board/SlotMap.h"
#include "src/board/kit/Side.h"
#include "src/board/kit/int2.h"
#include "src/ui/ItemColor.h"
#include "src/ui/SpriteComponents.h"

namespace Engine {
class Transform;
}

namespace Match3 {

class ContentAnimator;
class ICage;
class ISlotMask;
class IBlock;
class IChip;
class ISlotModifier;
class ISlotContent;

// One cell of the board. It holds the pieces that sit in it in fixed layers (mask, cage, block,
// chip, and its own list of slot modifiers), knows its eight neighbours and where its chip falls,
// and is what the rules hit: a hit goes to the topmost layer. A cell covered by a 2x2 piece points
// at the piece's anchor (`Colonizer`), and every layer access through it lands on the anchor.
class Slot : public ILiveContent, public IAnimated {
public:
    Engine::Handle<SetSpriteColor> highlight;
    int2 position;
    // On an anchor: the cells its 2x2 piece also covers.
    std::vector<Engine::Handle<Slot>> Colonies;
    std::map<Side, Engine::Handle<Slot>> nearSlot;
    Engine::Handle<ContentAnimator> animator;
    std::vector<Engine::Handle<ISlotModifier>> modifiers;
    bool isPressed = false;
    // The directions the chip may fall in, in the order they were given, with their landing slots.
    std::vector<std::pair<Side, Engine::Handle<Slot>>> falling{{Side::Bottom, nullptr}};
    bool gravity = true;
    bool isActiveSlot = false;

    LV_FIELDS(Slot, highlight)

    // Board-wide registries of the current field.
    static SlotMap all;
    static SlotMap allActive;
    // Set by every layer change; the hint refresh clears it.
    static bool dirty;

    // Layers, seen through the anchor while this cell is covered.
    ISlotMask* mask() const;
    ICage* cage() const;
    IBlock* block() const;
    IChip* chip() const;
    void SetMask(ISlotMask* value);
    void SetCage(ICage* value);
    void SetBlock(IBlock* value);
    void SetChip(IChip* value);

    ISlotContent* GetCurrentContent() const;
    // The block, the chip, then the modifiers; masks and cages are not contents.
    std::vector<ISlotContent*> Content() const;
    ItemColor color() const;
    // The runtime type of the block, else of the chip; none for an empty slot.
    const std::type_info* GetCurrentType() const;
    bool CheckModifier(const std::function<bool(ISlotModifier*)>& condition) const;
    ISlotModifier* GetModifier(const std::function<bool(ISlotModifier*)>& condition) const;

    void AttachContent(ISlotContent* item);
    void DetachContent(ISlotContent* item);

    Slot* Colonizer() const { return m_colonizer.Get(); }
    void SetColonizer(Slot* anchor);
    void clearColonies();

    int Hit(HitReason reason, ILiveContent* from);
    void HitAndScore(HitReason reason, ILiveContent* from);
    void HitAndScore();

    void OnPress();
    void OnUnpress();
    void Highlight();
    void Unlight();
    std::vector<std::string> GetAnimationNames() override;

    int x() const { return position.x; }
    int y() const { return position.y; }
    // The neighbour on one side; a side the map does not hold (before linking) is the caller's error.
    Slot* operator[](Side side) const;
    static Slot* HasSlot(int2 position) { return all.Get(position); }
    static Slot* HasSlot(int x, int y) { return all.Get(int2(x, y)); }

    // Links a finished field: neighbours, falling targets, active slots; drops the weak locks.
    static void InitializeAll();
    static void CalculateActiveSlots();
    // Sorting order of every sprite under `t` (inactive ones too): innerLayer + y × 30 + index.
    static void SetRenderOrderLayer(Engine::Transform* t, int y, int innerLayer);
    // Rows from top to bottom, columns left to right.
    static std::vector<Slot*>& OrderSlot(std::vector<Slot*>& list);
    static std::vector<Slot*>& DisruptTheOrder(std::vector<Slot*>& list);

    // Gravity (SlotGravity.cpp).
    void CulculateFallingSlot();
    // Replaces the falling directions and recomputes their landing slots.
    void SetFallingSides(const std::vector<Side>& sides);
    static bool GravityReaction2(Slot* slot);
    // Slots whose falling directions lead back to themselves fall straight down instead; each one
    // is named in an error line. Run after linking, and by whatever changes directions afterwards.
    static void BreakFallingCycles();

    // Locks.
    static void occupy(int2 position);
    static void occupy(const std::vector<int2>& positions);
    static void occupy(Slot* slot);
    static void occupy(const std::vector<Slot*>& slots);
    static void release(int2 position);
    static void release(const std::vector<int2>& positions);
    static void release(Slot* slot);
    static void release(const std::vector<Slot*>& slots);
    static bool IsWeakOccupied(Slot* slot);
    static void forceOccupy(const std::string& lockName, int2 position);
    static void forceOccupy(const std::string& lockName, Slot* slot);
    static void forceOccupy(const std::string& lockName, const std::vector<int2>& positions);
    static void forceOccupy(const std::string& lockName, const std::vector<Slot*>& slots);
    static void release(const std::string& lockName);
    static bool IsForceOccupy(Slot* slot);
    static bool IsForceOccupy(int2 position);
    static bool IsOccupied(Slot* slot);
    static void ReleaseAll();
    static SlotLocks& Locks() { return s_locks; }

    void Reset() override;
    void Initialize() override;

private:
    Slot* Anchor();
    const Slot* Anchor() const;
    void OrderChip(IChip* chip);

    Engine::Handle<ISlotMask> m_mask;
    Engine::Handle<ICage> m_cage;
    Engine::Handle<IBlock> m_block;
    Engine::Handle<IChip> m_chip;
    Engine::Handle<Slot> m_colonizer;

    static SlotLocks s_locks;
};

} // namespace Match3
