#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FastCast.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "src/board/Abilities.h"
#include "src/board/BoardFwd.h"
#include "src/board/HitReason.h"
#include "src/board/ILiveContent.h"
#include "src/board/ItemColor.h"

namespace Match3 {

// A piece held by a slot (chips, blocks, cages, masks, slot and chip modifiers). It owns the hit rule
// (layers, score, condemnation), the destroying routine that ends with detach and kill, press
// feedback, colour repaint and the clip and sound names a piece may be asked to play.
class ISlotContent : public ILiveContent, public ISounded, public IAnimated {
public:
    // How a piece came onto the board.
    enum class GenerateType : int32_t { Common = 0, Mix = 1, Bonus = 2 };

    // Age mark; a bomb mix lowers it for each piece it spawns.
    int birthDate = -1;
    // The slot holding the piece; empty when detached.
    Engine::Handle<Slot> slot;
    // 2 for a piece covering 2 x 2 slots.
    int size = 1;
    Engine::Handle<ContentAnimator> animator;
    Engine::Handle<ContentSound> sound;
    // A hit has condemned the piece (set before its destroying starts).
    bool willbeDestroyed = false;
    // Moved by another action; matching leaves it out and falling waits.
    bool otherMoving = false;
    // Part of a bomb combination.
    bool combinating = false;
    // The sprite of the child "Icon".
    Engine::Handle<Engine::SpriteRenderer> IconRenderer;
    GenerateType generateType = GenerateType::Common;
    // The key of the piece's row in the element table.
    int elementId = 0;
    // When set, the destroying routine plays the destroy-complete effect.
    std::optional<std::string> destroyCompleteEffectName;
    // The "direction" parameter of the piece's level-file record.
    int Direction = 0;
    HitReason hitReason = HitReason::Unknown;
    // A text of the template.
    std::string sign;

    // Contents whose destruction is still running; the rules wait on it before the board moves on.
    static std::vector<ILiveContent*>& gravityLockers() { return s_gravityLockers; }

    // The chip modifier carried by this piece; writing one also sets its back reference.
    IChipModifier* chipModifier() const { return m_chipModifier.Get(); }
    void setChipModifier(IChipModifier* modifier);

    ~ISlotContent() override;

    // --- virtual operations ---------------------------------------------------------------------
    void Reset() override;
    void Initialize() override;
    void OnKill() override;
    virtual void HideCanClickTip();
    virtual void OnPress();
    virtual void OnUnpress();
    virtual void OnStartDestroying() {}
    virtual void OnEndDestroying() {}
    // The hit rule; answers the reward. `from` and `ancestor` are for piece classes.
    virtual int Hit(HitReason reason, ILiveContent* from, bool ancestor);
    // The destroying routine has begun.
    virtual bool destroying() const { return m_destroying; }
    std::vector<std::string> GetAnimationNames() override;
    std::vector<std::string> GetSoundNames() override;
    virtual void OnCreateDestroyingEffect(IEffect* effect) {}
    virtual void PlayDestroyCompleteEffect(Slot* slot) {}
    // Puts the piece under the slot's object at zero offset and unit scale, then attaches it.
    virtual void Setup(Slot* slot, const SlotContent* content);
    virtual std::string GetGoalIconName(const std::string& goalIconName, ItemColor color) { return goalIconName; }

    // --- the rest ------------------------------------------------------------------------------
    // In a slot that is active.
    bool isActiveContent() const;
    ILayered* layered() { return Engine::FastCast<ILayered>(this); }
    IDestroyable* destroyable() { return Engine::FastCast<IDestroyable>(this); }
    IColored* colored() { return Engine::FastCast<IColored>(this); }
    void setContentInfo(int id) { elementId = id; }
    void InvalidClick();
    void ShowCanClickTip();
    // Kills the piece at once: no destroying routine, no score.
    void Hide();
    // Empties the gravity lockers (the end of a level session).
    static void Clear();
    // Sets the colour of a coloured piece and has every colour-setting part under it show it.
    static void Repaint(ISlotContent* coloredObject, ItemColor color);

protected:
    // The destroying routine (condemned piece -> gravity lockers -> own Destroying -> detach, kill).
    Engine::Routine DestroyingRoutine();

private:
    bool m_destroying = false;
    Engine::Handle<IChipModifier> m_chipModifier;
    static inline std::vector<ILiveContent*> s_gravityLockers;
};

} // namespace Match3
