#pragma once
#include <string>

#include "engine/ui/Text.h"
#include "src/board/effects/AnimationEffect.h"

namespace Match3 {

// The score pop-up of a slot. The board shows no score numbers, so emitting and showing do nothing;
// the text can still be set on a copy that someone shows.
class ScoreEffect : public AnimationEffect {
public:
    Engine::Handle<Engine::UI::Text> label;
    static inline Engine::Handle<ScoreEffect> mainReference;

    void SetScore(const std::string& text);
    static void Emit() {}
    static void ShowScore() {}

    LV_FIELDS_DERIVED(ScoreEffect, AnimationEffect, label)
};

// A mix's animation effect: nothing plays it, and asking it to launch or report is a programming
// error.
class MixAnimationEffect : public IEffect {
public:
    void Launch() override;
    bool IsComplete() override;
    // Not played on activation either, since it cannot launch.
    void OnEnable() override {}

    LV_FIELDS_DERIVED(MixAnimationEffect, IEffect)
};

} // namespace Match3
