/*
 * Plays one named clip on the object's ContentAnimator, which Initialize looks up, so that has to
 * run before Launch.
 */
#include "src/board/effects/AnimationEffect.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"

LV_REGISTER_COMPONENT(Match3::AnimationEffect)

namespace Match3 {

void AnimationEffect::Initialize() {
    IEffect::Initialize();
    animator = GetComponent<ContentAnimator>();
}

void AnimationEffect::Launch() {
    if (ContentAnimator* a = animator.Get()) a->Play(clipName);
}

bool AnimationEffect::IsComplete() {
    ContentAnimator* a = animator.Get();
    // Without an animator the effect counts as complete, so a caller polling this is not held
    // forever.
    return !a || !a->IsPlaying();
}

std::vector<std::string> AnimationEffect::GetAnimationNames() {
    return {clipName};
}

} // namespace Match3
