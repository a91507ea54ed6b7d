#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Event.h"

namespace Tavrin::Scripts::Animation {

// An event carrying the name of an animation event.
class AnimationEvent : public Engine::UI::Event<const std::string&> {};

// A wrapper over the animator of its object that knows each state's clip length, reports when a
// played state has run its length, and relays the clips' animation events.
class AnimatorPlus : public Engine::Component {
public:
    void Init();
    const std::map<std::string, const Engine::AnimationClip*>& ClipDict();
    const Engine::AnimationClip* GetClipByState(const std::string& stateName);
    // 0, and an error in the log, for a state without a clip.
    float GetDuration(const std::string& stateName);
    // `onComplete` replaces any earlier one, which then never runs. A state without a clip or with a
    // clip of no length completes on the next frame.
    void Play(const std::string& stateName, std::function<void()> onComplete);
    Engine::Sequence& PlayIn(Engine::Sequence& sequence, const std::string& stateName);
    bool IsPlaying(const std::string& stateName) const {
        return _currentStateName && *_currentStateName == stateName;
    }
    void AddEventListener(const std::string& eventName, std::function<void()> action);
    void AddEventListener(std::function<void(const std::string&)> listener);
    // The target of the clips' animation events.
    void OnAnimateEvent(const std::string& eventName);

    const std::optional<std::string>& CurrentStateName() const { return _currentStateName; }
    float RemainTime() const { return _remainTime; }

    void Awake() override { Init(); }
    void Update() override;

private:
    Engine::Handle<Engine::Animator> _animator;
    std::function<void()> _onComplete;
    std::map<std::string, const Engine::AnimationClip*> _clipDict;
    float _remainTime = 0;
    // The frame of a Play that had no length to wait for (-1: none): it completes in a later frame.
    int _completeAfterFrame = -1;
    AnimationEvent _animationEvent;
    std::optional<std::string> _currentStateName;
};

} // namespace Tavrin::Scripts::Animation

namespace Tavrin::Scripts::Common {

// Clip lookup on an animator's controller.
class AnimatorUtils {
public:
    static const Engine::AnimationClip* GetClip(const Engine::Animator* animator,
                                                const std::string& clipName);
    static float GetClipLength(const Engine::Animator* animator, const std::string& clipName);
};

} // namespace Tavrin::Scripts::Common

// Relays up to four animation events ("Act0" ... "Act3") to actions set by code.
class AnimEnd : public Engine::Component {
public:
    std::function<void()> Action0, Action1, Action2, Action3;
    void Act0() {
        if (Action0) Action0();
    }
    void Act1() {
        if (Action1) Action1();
    }
    void Act2() {
        if (Action2) Action2();
    }
    void Act3() {
        if (Action3) Action3();
    }
};
