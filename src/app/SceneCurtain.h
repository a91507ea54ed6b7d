#pragma once
#include <string>

#include "engine/routine/Routine.h"

// The curtain the scene loader draws over a scene change. The panel that draws it lives in a higher
// layer; the loader only needs these four operations of it.
class SceneCurtain {
public:
    virtual ~SceneCurtain() = default;
    // Chooses the picture for a switch from `current` to `target`.
    virtual void SetSceneChangeSequence(const std::string& current, const std::string& target) = 0;
    // Routines to await: the curtain closes over the screen / opens again.
    virtual Engine::Routine FadeIn() = 0;
    virtual Engine::Routine FadeOut() = 0;
    // True while a fade still runs (its routine may have ended before the fade did); the curtain is
    // not to be closed then.
    virtual bool IsFading() const = 0;
};
