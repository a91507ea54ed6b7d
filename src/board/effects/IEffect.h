#pragma once
#include <functional>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/templates/FieldSet.h"
#include "src/board/ILiveContent.h"
#include "src/board/ItemColor.h"

namespace Match3 {

class ContentSound;
class ContentAnimator;

// A pooled board effect: made like any board content, played once, and given back to its pool when
// its lifetime is over.
class IEffect : public ILiveContent {
public:
    bool killAfterLifetime = true;
    Engine::Handle<ContentSound> sound;
    Engine::Handle<ContentAnimator> animator;
    bool isStarted = false;

    // Effects playing now (launched and not yet given back).
    static inline int sum = 0;

    // Starts the effect once: later calls do nothing until the effect is reset.
    void Play();
    // Shows every colourable part of the effect in the colour of a chip.
    void Repaint(ItemColor color);

    virtual void Launch() = 0;
    virtual bool IsComplete() = 0;

    void Initialize() override;
    void Reset() override;
    // Activation plays the effect, as placing it on the board is meant to.
    void OnEnable() override;

    // Where an effect with no parent goes: the field's scene folder, unless replaced.
    static std::function<Engine::Transform*()> defaultParent;
    static Engine::Transform* FieldFolder();

    LV_FIELDS(IEffect, killAfterLifetime)

private:
    Engine::Routine KillTimer();
    bool m_counted = false;
};

} // namespace Match3
