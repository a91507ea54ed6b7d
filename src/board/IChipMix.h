#pragma once
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/templates/FieldSet.h"
#include "src/board/BoardFwd.h"
#include "src/board/ILiveContent.h"
#include "src/board/effects/IEffect.h"
#include "src/board/kit/int2Fields.h"

namespace Match3 {

class ContentAnimator;
class ContentSound;
class IChip;
class Slot;

// The short-lived board object two or more touching bombs turn into when a tap mixes them. The tap
// rule tells it which bombs it was made of (Prepare), then sets it off (Activate): it holds gravity
// while its own destruction runs, then goes back to its pool. It is no chip: nothing that looks for
// pieces on the board finds it.
class IChipMix : public ILiveContent {
public:
    Engine::Handle<ContentAnimator> animator;
    Engine::Handle<ContentSound> sound;
    // An effect of the template handed to the mix when it is set off, then played.
    Engine::Handle<IEffect> mixEffect;
    LV_FIELDS(IChipMix, mixEffect)

    ~IChipMix() override;

    void Initialize() override;
    void OnKill() override;

    virtual void mixSound() {}
    virtual void OnCreateDestroyingEffect(IEffect* effect) {}
    virtual void Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots,
                         IChip* clickChip) {}
    virtual Engine::Routine MixAnimation();
    // The mix's own work; a mix without any ends at once.
    virtual Engine::Routine Destroying();
    // Starts the mix: gravity waits while Destroying runs to its end, then the mix is killed.
    virtual void Activate();

    // Whether the mix has been set off and not yet ended.
    bool active() const { return m_active; }

protected:
    // Hits the slot at `cell` with a blast from this mix; false when there is no active slot there.
    bool HitCell(int2 cell);

private:
    Engine::Routine Process();
    bool m_active = false;
};

} // namespace Match3
