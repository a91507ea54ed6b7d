#pragma once
#include <memory>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimationState.h"
#include "engine/templates/FieldsFwd.h"

namespace Engine {

// The skeletal-animation stand-in on an object (in the world or in the UI): skeleton data, the
// skeleton with its skin, and the animation state with its tracks, advanced once per frame after
// Update. It is drawn as one sprite per skin and frame (CurrentSprite) by a SkeletonRenderer on
// the same object, which also carries the sorting order.
class SkeletonAnimation : public AnimatedComponent {
public:
    SkeletonAnimation() = default;
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data) { SetSkeletonData(std::move(data)); }

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* Data() const { return m_data.get(); }
    // Rebuilds the skeleton (wearing initialSkinName, or the data's default skin) and empties the
    // animation state; with `overwrite` false it does nothing once built. Then plays
    // startingAnimation on track 0 when one is named.
    void Initialize(bool overwrite);
    bool IsValid() const { return m_skeleton != nullptr; }

    // Null until there is skeleton data.
    Skeleton* GetSkeleton() const { return m_skeleton.get(); }
    SkeletonAnimationState* AnimationState() const { return m_state.get(); }

    std::string initialSkinName;
    std::string startingAnimation;
    bool startingLoop = false;
    float timeScale = 1;
    bool unscaledTime = false;

    // The sprite to draw now: the current frame of track 0's animation, with "{skin}" replaced by
    // the skin's name, or the skin's own sprite; empty when there is nothing to draw.
    std::string CurrentSprite() const;

    void AdvanceAnimation(float scaledDt, float unscaledDt) override;

    // Template side: the skeleton data as set (written in place in a template).
    std::shared_ptr<const SkeletonData> DataShared() const { return m_data; }
    static void DescribeFields(FieldSet<SkeletonAnimation>& f);

private:
    std::shared_ptr<const SkeletonData> m_data;
    std::unique_ptr<Skeleton> m_skeleton;
    std::unique_ptr<SkeletonAnimationState> m_state;
};

} // namespace Engine
