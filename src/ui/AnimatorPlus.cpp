/*
 * Times animator states by clip length: Play looks the length up, starts the state and leaves the
 * countdown to Update, which then runs the completion callback. The lookup table is keyed by clip
 * name, so a state is found only if its clip bears the same name. Animation events take a separate
 * path, through OnAnimateEvent to the added listeners. The static helpers search an animator's
 * clips directly, without a table.
 */
#include "src/ui/AnimatorPlus.h"

#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(Tavrin::Scripts::Animation::AnimatorPlus)
LV_REGISTER_COMPONENT(AnimEnd)
LV_ANIMATION_EVENT(AnimEnd, Act0);
LV_ANIMATION_EVENT(AnimEnd, Act1);
LV_ANIMATION_EVENT(AnimEnd, Act2);
LV_ANIMATION_EVENT(AnimEnd, Act3);

namespace Tavrin::Scripts::Animation {

LV_ANIMATION_EVENT(AnimatorPlus, OnAnimateEvent);

void AnimatorPlus::Init() {
    // Until an animator is found, each lookup through ClipDict tries again, so a call made before
    // Awake works too.
    if (_animator) return;
    _animator = GetComponent<Engine::Animator>();
    _clipDict.clear();
    if (Engine::Animator* a = _animator.Get())
        for (const Engine::AnimationClip* clip : a->AnimationClips())
            _clipDict[clip->name] = clip;
}

const std::map<std::string, const Engine::AnimationClip*>& AnimatorPlus::ClipDict() {
    if (!_animator) Init();
    return _clipDict;
}

const Engine::AnimationClip* AnimatorPlus::GetClipByState(const std::string& stateName) {
    auto it = ClipDict().find(stateName);
    return it == _clipDict.end() ? nullptr : it->second;
}

float AnimatorPlus::GetDuration(const std::string& stateName) {
    const Engine::AnimationClip* clip = GetClipByState(stateName);
    if (!clip) {
        Engine::Log::Error("not found stateName:" + stateName + " in " + gameObject()->Name());
        return 0;
    }
    return clip->hasLength ? clip->length : 0;
}

void AnimatorPlus::Play(const std::string& stateName, std::function<void()> onComplete) {
    // GetDuration goes through ClipDict, which fetches the animator if needed, so this must come
    // before _animator is used below.
    _remainTime = GetDuration(stateName);
    // A state with nothing to wait for (no clip, or a clip without length) still ends, on the next
    // frame, so that a flow chained on it goes on; its error line has been written once above.
    _completeAfterFrame = _remainTime > 0 ? -1 : Engine::Time::FrameCount();
    _onComplete = std::move(onComplete);
    if (Engine::Animator* a = _animator.Get()) a->Play(stateName);
    _currentStateName = stateName;
}

Engine::Sequence& AnimatorPlus::PlayIn(Engine::Sequence& sequence, const std::string& stateName) {
    Engine::Handle<AnimatorPlus> self(this);
    sequence.AppendCallback([self, stateName] {
        if (AnimatorPlus* a = self.Get()) a->Play(stateName, nullptr);
    });
    // The length is read while the sequence is being built, whereas the state starts when the
    // sequence reaches the callback. A missing clip adds an interval of 0.
    sequence.AppendInterval(GetDuration(stateName));
    return sequence;
}

void AnimatorPlus::AddEventListener(const std::string& eventName, std::function<void()> action) {
    _animationEvent.AddListener([eventName, action](const std::string& name) {
        if (name == eventName && action) action();
    });
}

void AnimatorPlus::AddEventListener(std::function<void(const std::string&)> listener) {
    if (listener) _animationEvent.AddListener(std::move(listener));
}

void AnimatorPlus::OnAnimateEvent(const std::string& eventName) {
    Engine::Log::Info("OnAnimateEvent|" + eventName);
    _animationEvent.Invoke(eventName);
}

void AnimatorPlus::Update() {
    if (_completeAfterFrame >= 0) {
        // After a Play in frame 100 this waits for frame 101, even if Update still runs in frame
        // 100.
        if (Engine::Time::FrameCount() <= _completeAfterFrame) return;
        _completeAfterFrame = -1;
    } else {
        if (_remainTime <= 0) return;
        // With a 0.5 s clip and frames of 0.2 s the rest goes 0.3, 0.1, -0.1, so the third frame
        // completes it.
        _remainTime -= Engine::Time::DeltaTime();
        if (_remainTime > 0) return;
    }
    if (_onComplete) {
        _currentStateName.reset();
        // Moved out and cleared first, because the callback may call Play, whose new callback and
        // state name must survive.
        std::function<void()> done = std::move(_onComplete);
        _onComplete = nullptr;
        done();
    }
}

} // namespace Tavrin::Scripts::Animation

namespace Tavrin::Scripts::Common {

const Engine::AnimationClip* AnimatorUtils::GetClip(const Engine::Animator* animator,
                                                    const std::string& clipName) {
    if (!animator || !animator->HasController()) return nullptr;
    // Among clips of the same name the first wins here, while the map in AnimatorPlus keeps the
    // last.
    for (const Engine::AnimationClip* clip : animator->AnimationClips())
        if (clip->name == clipName) return clip;
    return nullptr;
}

float AnimatorUtils::GetClipLength(const Engine::Animator* animator, const std::string& clipName) {
    const Engine::AnimationClip* clip = GetClip(animator, clipName);
    return clip && clip->hasLength ? clip->length : 0;
}

} // namespace Tavrin::Scripts::Common
