#pragma once
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPose.h"
#include "engine/templates/FieldsFwd.h"

namespace Engine {

// What the animator answers about its current state. `valid` is false for "no state" (no
// controller and nothing played).
struct AnimatorStateInfo {
    bool valid = false;
    std::string name;
    float normalizedTime = 0; // grows past 1 on looping states (whole part = loops done)
    float length = 0;
    float speed = 1;
    bool loop = false;
    bool IsName(std::string_view n) const { return valid && name == n; }
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays the states of an animator controller on its object. A state's time advances once per
// frame after Update; its clip's curves are sampled at that time and written to the objects below
// this one, and its clip's events run the named methods of the object's components (and the
// listeners added here) when the time passes them, once per loop. A state played during a frame
// shows its first pose at once and starts moving in the next frame. A change of state cuts from one
// pose to the other: there is no blending, cross-fades included. A clip that does not loop holds
// its last pose once it has reached its end, leaving the properties to others from then on.
//
// Re-enabled after being disabled, the animator starts over in its default state, unless a state
// was played while it was off.
//
// Nothing waits for ever on missing data: a state whose clip has no length, a state the controller
// does not define, and any state played on an animator without a controller complete on the next
// frame (normalised time 1), firing the events the data declares for them; each such case is
// logged once.
class Animator : public AnimatedComponent {
public:
    Animator() = default;
    explicit Animator(std::shared_ptr<const AnimatorController> controller) {
        SetController(std::move(controller));
    }

    // Replaces the controller; parameters take their defaults and the default state is entered.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return m_controller.get(); }
    std::shared_ptr<const AnimatorController> ControllerAsset() const { return m_controller; }
    bool HasController() const { return m_controller != nullptr; }

    // Plays `state` on layer 0 (the only layer). With the default normalised time a state that is
    // already current goes on; otherwise it starts at that normalised time.
    void Play(std::string_view state, int layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());
    // Cross-fades are instant here.
    void CrossFade(std::string_view state, float duration, int layer = -1,
                   float normalizedTime = -std::numeric_limits<float>::infinity()) {
        Play(state, layer, normalizedTime);
    }

    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
    bool HasState(int layer, std::string_view state) const;
    // The controller's clips (empty without a controller).
    std::vector<const AnimationClip*> AnimationClips() const;

    void SetBool(std::string_view name, bool v);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float v);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int v);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    float speed = 1;
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

    // Receives every event this animator fires, besides the named-method calls.
    int AddEventListener(std::function<void(const AnimationEvent&)> listener);
    void RemoveEventListener(int id) { m_listeners.erase(id); }

    // Advances by `dt` seconds now (tests and tools; the engine steps animators itself).
    void Update(float dt) { Step(dt); }
    void AdvanceAnimation(float scaledDt, float unscaledDt) override;

    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(FieldSet<Animator>& f);

private:
    struct Param {
        AnimatorParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
    };
    void Step(float dt);
    void Enter(const std::string& name, float normalizedTime);
    void EnterDefault();
    bool FireEvents(double from, double to, bool inclusiveFrom);
    bool Fire(const AnimationEvent& e);
    void CheckTransitions(double prevNormalized);
    bool ConditionsHold(const AnimatorTransition& t) const;
    float StateSpeed() const;
    Param* FindParam(std::string_view name, const char* what);
    const Param* FindParam(std::string_view name) const;
    void ReportOnce(const std::string& key, const std::string& message);
    void SamplePose();
    void BindAndSample();

    std::shared_ptr<const AnimatorController> m_controller;
    std::map<std::string, Param, std::less<>> m_params;
    bool m_hasState = false;
    std::string m_stateName;
    const AnimatorState* m_state = nullptr; // null: a state the controller does not define
    const AnimationClip* m_clip = nullptr;  // null or without length: completes at once
    double m_time = 0;                      // seconds into the state
    bool m_fresh = false;                   // entered and not yet advanced
    bool m_instantDone = false;             // a clip-less state that has completed
    int m_playFrame = -1;
    unsigned m_serial = 0; // changes whenever a state is entered
    std::map<int, std::function<void(const AnimationEvent&)>> m_listeners;
    int m_nextListener = 1;
    std::set<std::string, std::less<>> m_reported;
    ClipPose m_pose;
    bool m_poseHeld = false; // a finished clip's last pose has been written
    bool m_restartOnEnable = false;
};

} // namespace Engine
