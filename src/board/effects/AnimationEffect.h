#pragma once
#include <string>
#include <vector>

#include "src/board/Abilities.h"
#include "src/board/effects/IEffect.h"

namespace Match3 {

// An effect that plays its animator's "Effect" clip and is complete when the clip has ended.
class AnimationEffect : public IEffect, public IAnimated {
public:
    static inline const std::string clipName = "Effect";

    void Initialize() override;
    void Launch() override;
    bool IsComplete() override;
    std::vector<std::string> GetAnimationNames() override;

    LV_FIELDS_DERIVED(AnimationEffect, IEffect)
};

} // namespace Match3
