#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipPose.h"
#include "engine/templates/FieldsFwd.h"

namespace Engine {

// The play state of one clip in an Animation component.
struct AnimationState {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float time = 0;
    float speed = 1;
    bool enabled = false; // playing
    ClipWrapMode wrapMode = ClipWrapMode::Once;
    float Length() const { return clip && clip->hasLength ? clip->length : 0; }
    float NormalizedTime() const {
        const float len = Length();
        return len > 0 ? time / len : (enabled ? 0.0f : 1.0f);
    }
    ClipPose pose; // the clip's curves bound to the animation's object
};

// A player of named clips on one object (one layer): Play starts a clip and stops the others;
// a clip that does not loop stops at its end, showing its last pose (a clamp-forever clip holds
// there, still playing). Each frame the playing clip's curves are sampled at its time and written to
// the objects below this one; Sample does that on demand, also while the component is disabled (a
// driver that sets the time itself). Clip events run the named methods of the object's components,
// like the animator's. With playAutomatically the first clip plays whenever the component is
// enabled.
class Animation : public AnimatedComponent {
public:
    void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
    void RemoveClip(std::string_view name);
    int GetClipCount() const { return static_cast<int>(m_states.size()); }

    // False when no clip has that name.
    bool Play(std::string_view name);
    // Plays the first clip added.
    bool Play();
    void Stop(std::string_view name);
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

    AnimationState* GetState(std::string_view name);
    const AnimationState* GetState(std::string_view name) const;
    AnimationState* operator[](std::string_view name) { return GetState(name); }

    // Runs on unscaled time when set.
    bool ignoreTimeScale = false;
    bool playAutomatically = true;

    // The name of the first clip added (empty without clips).
    std::string DefaultClipName() const { return m_states.empty() ? std::string() : m_states.front().name; }
    // Writes the pose of every playing clip at its current time.
    void Sample();

    // The clips in the order they were added; SetClips replaces them all.
    std::vector<std::shared_ptr<const AnimationClip>> Clips() const;
    void SetClips(std::vector<std::shared_ptr<const AnimationClip>> clips);

    void OnEnable() override;
    static void DescribeFields(FieldSet<Animation>& f);

    void Update(float dt) { Step(dt); }
    void AdvanceAnimation(float scaledDt, float unscaledDt) override;

private:
    void Step(float dt);
    bool FireBetween(AnimationState& s, double from, double to, bool inclusive);
    void SampleState(AnimationState& s, double time);
    std::set<std::string> m_reported;
    std::vector<AnimationState> m_states;
    int m_playFrame = -1;
    unsigned m_serial = 0;
};

} // namespace Engine
