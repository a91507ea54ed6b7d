#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/templates/FieldSet.h"

namespace Match3 {

// Plays the named clips of one board object ("Pressed", "ChipColor", "Awake", ...) on the object's
// clip animation component. Names it does not know are ignored, so a piece may ask for any clip.
class ContentAnimator : public Engine::Component {
public:
    struct Clip {
        std::string name;
        std::shared_ptr<const Engine::AnimationClip> clip;
        LV_FIELDS(Clip, name, clip)
        bool operator==(const Clip& o) const { return name == o.name; }
    };

    std::vector<Clip> clips;
    // Keeps the current clip running while the game's time scale is 0.
    bool ignoreTimeScale = false;
    LV_FIELDS(ContentAnimator, clips, ignoreTimeScale)

    // The clip last started; none after Stop.
    const std::optional<std::string>& current_clip() const { return m_currentClip; }
    Engine::Animation* anim() const { return m_anim.Get(); }

    void Awake() override;
    void Update() override;

    void Play(const std::string& name);
    // Plays the clip and waits while it plays; ends at once for an unknown name.
    Engine::Routine PlayAndWait(const std::string& name);
    void Stop(const std::string& name);
    // Lets a looping clip run to the start of its next cycle, then stops it.
    void Complete(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool IsPlaying() const;
    bool Has(const std::string& name) const { return m_clips.count(name) != 0; }

    // Registers the authored clips with the animation component (done on creation; again after the
    // clip list changed from code).
    void RegisterClips();

private:
    Engine::Routine CompleteRoutine(std::string name);
    std::string ClipName(const std::string& name) const;

    Engine::Handle<Engine::Animation> m_anim;
    std::map<std::string, std::shared_ptr<const Engine::AnimationClip>> m_clips;
    std::optional<std::string> m_currentClip;
};

} // namespace Match3
