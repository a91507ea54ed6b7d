/*
 * Runs a state machine whose states play animation clips. Enter makes a state current and shows
 * its first pose; from the next frame Step advances the time, writes the pose, fires the events
 * passed and last checks the transitions, which may call Enter again. Listeners and receivers run
 * in the middle of a step and may play another state or destroy the animator, so the code around
 * them compares m_serial and tests a handle to this before it goes on.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
// A frame never walks more loops of one state than this (a clip of near-zero length).
constexpr int kMaxLoopsPerStep = 1000;
} // namespace

void Animator::ReportOnce(const std::string& key, const std::string& message) {
    // With a controller the key is checked there, so animators that share it also share the
    // report; without one each animator keeps its own set.
    const bool first = m_controller ? m_controller->FirstReport(key) : m_reported.insert(key).second;
    if (first) Log::Warning(message);
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    m_controller = std::move(controller);
    // The state and clip pointers came from the old controller, which may already be freed by the
    // assignment above, so they are dropped before anything can read them. A null controller
    // leaves no parameters and no state.
    m_params.clear();
    m_hasState = false;
    m_state = nullptr;
    m_clip = nullptr;
    m_pose.Clear();
    if (!m_controller) return;
    for (const auto& p : m_controller->parameters)
        m_params[p.name] = Param{p.type, p.defaultFloat, p.defaultInt, p.defaultBool};
    EnterDefault();
}

void Animator::EnterDefault() {
    if (m_controller && !m_controller->defaultState.empty()) Enter(m_controller->defaultState, 0);
}

// An unknown name still becomes the current state, with null m_state and m_clip, so that it can
// complete like a state without a clip.
void Animator::Enter(const std::string& name, float normalizedTime) {
    m_hasState = true;
    m_stateName = name;
    m_state = m_controller ? m_controller->FindState(name) : nullptr;
    m_clip = m_state ? m_controller->ClipOf(*m_state) : nullptr;
    const float len = m_clip && m_clip->hasLength ? m_clip->length : 0;
    // A start at 0.5 in a clip of 2 seconds gives 1 second. Negative values start at 0, as does a
    // clip without a length.
    m_time = std::max(0.0f, normalizedTime) * len;
    m_fresh = true;
    m_instantDone = false;
    m_playFrame = Time::FrameCount();
    // Changes even when a state is entered again from itself, which a comparison of names would
    // miss.
    ++m_serial;
    // The first pose shows at once, so the object never draws a frame as it was before the state.
    // While off (being built from a template, say) that waits for OnEnable.
    if (IsActiveAndEnabled())
        BindAndSample();
    else
        m_pose.Clear();
    const std::string owner = gameObject() ? gameObject()->Name() : std::string("?");
    if (!m_controller) {
        ReportOnce("nocontroller:" + name,
                   "Animator on '" + owner + "' has no controller; state '" + name + "' completes at once");
    } else if (!m_state) {
        ReportOnce("nostate:" + name, "Animator on '" + owner + "': controller '" + m_controller->name +
                                          "' has no state '" + name + "'; it completes at once");
    } else if (!m_clip || !m_clip->hasLength) {
        ReportOnce("noclip:" + name, "Animator on '" + owner + "': state '" + name + "' of controller '" +
                                         m_controller->name + "' has no clip length; it completes at once");
    }
}

void Animator::Play(std::string_view state, int, float normalizedTime) {
    // Keeps OnEnable from replacing a state played while the animator is off.
    m_restartOnEnable = false;
    // Negative infinity, the default, means "go on if already current". Any other value restarts
    // the state, even under the same name.
    const bool keep = std::isinf(normalizedTime) && normalizedTime < 0;
    if (keep && m_hasState && m_stateName == state) return;
    Enter(std::string(state), keep ? 0 : normalizedTime);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    AnimatorStateInfo info;
    // Only layer 0 answers here, unlike in Play, which ignores its layer and defaults it to -1.
    if (layer != 0 || !m_hasState) return info;
    info.valid = true;
    info.name = m_stateName;
    info.speed = m_state ? m_state->speed : 1;
    if (m_clip && m_clip->hasLength) {
        info.length = m_clip->length;
        info.loop = m_clip->IsLooping();
        // m_time is not clamped at the end, so 3 seconds into a 2 second clip gives 1.5, looping
        // or not. A length of 0 cannot be divided by: it reads 0 until the first step and 1 after
        // it.
        info.normalizedTime =
            m_clip->length > 0 ? static_cast<float>(m_time / m_clip->length) : (m_fresh ? 0.0f : 1.0f);
    } else {
        info.normalizedTime = m_instantDone ? 1.0f : 0.0f;
    }
    return info;
}

bool Animator::HasState(int layer, std::string_view state) const {
    return layer == 0 && m_controller && m_controller->FindState(state);
}

// The pointers lead into the controller's own list, so they hold only while that controller is
// alive.
std::vector<const AnimationClip*> Animator::AnimationClips() const {
    std::vector<const AnimationClip*> out;
    if (m_controller)
        for (const auto& c : m_controller->clips)
            out.push_back(&c);
    return out;
}

int Animator::AddEventListener(std::function<void(const AnimationEvent&)> listener) {
    // Ids count up and are not reused, so an old id cannot remove a newer listener.
    int id = m_nextListener++;
    m_listeners.emplace(id, std::move(listener));
    return id;
}

// --- parameters ----------------------------------------------------------------------------------

Animator::Param* Animator::FindParam(std::string_view name, const char* what) {
    auto it = m_params.find(name);
    if (it == m_params.end()) {
        // The key leaves out the setter, so SetBool and SetFloat on the same missing name give one
        // warning between them.
        ReportOnce(std::string("param:") + std::string(name), std::string("Animator.") + what +
                                                                  ": parameter '" + std::string(name) +
                                                                  "' does not exist");
        return nullptr;
    }
    return &it->second;
}

const Animator::Param* Animator::FindParam(std::string_view name) const {
    auto it = m_params.find(name);
    return it == m_params.end() ? nullptr : &it->second;
}

void Animator::SetBool(std::string_view n, bool v) {
    if (Param* p = FindParam(n, "SetBool")) p->b = v;
}
bool Animator::GetBool(std::string_view n) const {
    const Param* p = FindParam(n);
    return p && p->b;
}
// Each setter writes its own slot whatever the declared type. SetFloat on an Int parameter
// therefore has no effect on conditions, which read the integer slot.
void Animator::SetFloat(std::string_view n, float v) {
    if (Param* p = FindParam(n, "SetFloat")) p->f = v;
}
float Animator::GetFloat(std::string_view n) const {
    const Param* p = FindParam(n);
    return p ? p->f : 0;
}
void Animator::SetInteger(std::string_view n, int v) {
    if (Param* p = FindParam(n, "SetInteger")) p->i = v;
}
int Animator::GetInteger(std::string_view n) const {
    const Param* p = FindParam(n);
    return p ? p->i : 0;
}
// A trigger is stored as a bool that stays set until ResetTrigger or a transition that names it
// clears it.
void Animator::SetTrigger(std::string_view n) {
    if (Param* p = FindParam(n, "SetTrigger")) p->b = true;
}
void Animator::ResetTrigger(std::string_view n) {
    if (Param* p = FindParam(n, "ResetTrigger")) p->b = false;
}

// --- time ------------------------------------------------------------------------------------------

float Animator::StateSpeed() const {
    // The factors multiply: speed 2, state speed 0.5 and a parameter of 3 give 3. A parameter that
    // does not exist is left out of the product.
    float s = speed * (m_state ? m_state->speed : 1.0f);
    if (m_state && !m_state->speedParameter.empty())
        if (const Param* p = FindParam(m_state->speedParameter)) s *= p->f;
    return s;
}

void Animator::OnEnable() {
    if (m_restartOnEnable) {
        m_restartOnEnable = false;
        EnterDefault();
        return;
    }
    // Entered while off (at creation, or played while disabled): its pose shows now.
    if (m_hasState) BindAndSample();
}

void Animator::BindAndSample() {
    m_poseHeld = false;
    // Cleared before the early return, or a state without curves would keep the bindings of the
    // clip before it.
    m_pose.Clear();
    if (!m_clip || m_clip->curves.empty() || !gameObject()) return;
    m_pose.Bind(gameObject(), m_clip,
                [this](const std::string& key, const std::string& message) { ReportOnce(key, message); });
    SamplePose();
}

void Animator::OnDisable() {
    // Without a controller there is no default state to return to, so a state played on such an
    // animator stays current.
    m_restartOnEnable = m_controller != nullptr;
}

void Animator::SamplePose() {
    if (m_poseHeld || !m_clip || !m_pose.HasCurves()) return;
    if (!m_clip->hasLength) {
        // Completes at once: its start until it has, then its end.
        m_pose.Sample(m_instantDone ? m_clip->CurvesEnd() : 0.0f);
        m_poseHeld = m_instantDone;
        return;
    }
    // The end pose is still written once; m_poseHeld then makes later calls return early until
    // BindAndSample clears it.
    const bool finished = !m_clip->IsLooping() && m_time >= m_clip->length;
    m_pose.Sample(m_clip->SampleTime(m_time));
    m_poseHeld = finished;
}

void Animator::AdvanceAnimation(float scaledDt, float unscaledDt) {
    Step(updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDt : scaledDt);
}

bool Animator::Fire(const AnimationEvent& e) {
    // Any callback below may destroy this animator. The handle lives on the stack, so it can still
    // be asked when the members are gone.
    Handle<Animator> self(this);
    const unsigned serial = m_serial;
    int received = 0;
    // A copy, so listeners may add or remove listeners during the loop. One removed meanwhile
    // still gets this event.
    auto listeners = m_listeners;
    for (auto& [id, l] : listeners) {
        if (!self) return false;
        if (!l) continue;
        try {
            l(e);
        } catch (const std::exception& ex) {
            Log::Exception("Animator event listener: " + std::string(ex.what()));
        }
        // Counts a listener that threw as well, so its event is not also reported as having no
        // receiver.
        ++received;
    }
    if (!self) return false;
    if (!e.functionName.empty() && gameObject()) {
        received += AnimationEventMethods::Dispatch(*gameObject(), e);
        if (!self) return false;
    }
    if (received == 0 && self)
        ReportOnce("receiver:" + e.functionName,
                   "AnimationEvent '" + e.functionName + "' on '" +
                       (gameObject() ? gameObject()->Name() : std::string("?")) + "' has no receiver");
    // A receiver that played another state ends this state's events.
    return self && m_serial == serial;
}

// Fires the clip's events between two times in seconds and returns false once the rest must be
// dropped. Time that ran backwards fires nothing. Within a loop the events go in the clip's stored
// order; they are not sorted here.
bool Animator::FireEvents(double from, double to, bool inclusiveFrom) {
    if (!m_clip || m_clip->events.empty() || to < from) return true;
    const double len = m_clip->length;
    const bool loop = m_clip->IsLooping() && len > 0;
    // With a length of 2, a step from 1.5 to 4.25 covers loops 0 to 2: an event at 0.25 fires for
    // 2.25 and 4.25, one at 1.75 for 1.75 and 3.75.
    const int firstLoop = loop ? static_cast<int>(std::floor(from / len)) : 0;
    const int lastLoop = loop ? static_cast<int>(std::floor(to / len)) : 0;
    for (int k = firstLoop; k <= lastLoop && k - firstLoop < kMaxLoopsPerStep; ++k) {
        for (const auto& e : m_clip->events) {
            const double t = static_cast<double>(k) * len + e.time;
            // The start is left out because the step before already fired an event at exactly that
            // time. The first step of a state includes it, or an event at 0 would be lost.
            const bool after = inclusiveFrom ? t >= from : t > from;
            if (after && t <= to)
                if (!Fire(e)) return false;
        }
        // An event at the very end of a looping clip and one at its start are the same instant.
        if (loop) inclusiveFrom = false;
    }
    return true;
}

void Animator::Step(float dt) {
    if (!m_hasState) return;
    // Holds for Update called by hand too: it does nothing in the frame in which the state was
    // entered.
    if (m_playFrame == Time::FrameCount()) return;
    Handle<Animator> self(this);
    const unsigned serial = m_serial;
    const bool instant = !m_clip || !m_clip->hasLength;
    // Read before the time moves, since CheckTransitions needs both ends of the step to see an
    // exit time being passed.
    double prevNormalized = GetCurrentAnimatorStateInfo().normalizedTime;
    if (instant) {
        if (!m_instantDone) {
            // Set before the events fire, so a receiver that asks for the state info already sees
            // normalised time 1.
            m_instantDone = true;
            m_fresh = false;
            SamplePose();
            // Declared events fire in their order as the state completes.
            if (m_clip)
                for (const auto& e : m_clip->events)
                    if (!Fire(e)) return;
        }
    } else {
        const double prev = m_time;
        m_time += static_cast<double>(dt) * StateSpeed();
        // A negative speed runs the state back to its start and stops there.
        if (m_time < 0) m_time = 0;
        const bool fresh = m_fresh;
        m_fresh = false;
        // The pose comes before the events, so receivers find the objects as they stand at the new
        // time.
        SamplePose();
        if (!FireEvents(prev, m_time, fresh)) return;
    }
    if (!self || m_serial != serial) return;
    CheckTransitions(prevNormalized);
}

// All conditions must hold, and an empty list does. An unknown parameter fails the transition,
// even under IfNot.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const Param* p = FindParam(c.parameter);
        if (!p) return false;
        // Integers are compared as floats, which is exact up to 16777216. An Int of 3 passes
        // Greater with threshold 2 but not with 3.
        const float v = p->type == AnimatorParameterType::Int ? static_cast<float>(p->i) : p->f;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            if (!p->b) return false;
            break;
        case AnimatorConditionMode::IfNot:
            if (p->b) return false;
            break;
        case AnimatorConditionMode::Greater:
            if (!(v > c.threshold)) return false;
            break;
        case AnimatorConditionMode::Less:
            if (!(v < c.threshold)) return false;
            break;
        case AnimatorConditionMode::Equals:
            if (v != c.threshold) return false;
            break;
        case AnimatorConditionMode::NotEqual:
            if (v == c.threshold) return false;
            break;
        }
    }
    return true;
}

void Animator::CheckTransitions(double prevNormalized) {
    if (!m_controller) return;
    const AnimatorStateInfo info = GetCurrentAnimatorStateInfo();
    const double now = info.normalizedTime;
    auto exitReached = [&](const AnimatorTransition& t) {
        if (!t.hasExitTime) return true;
        if (info.loop && t.exitTime < 1) {
            // Once per loop, when the loop's fraction passes the exit time.
            const double a = prevNormalized - t.exitTime, b = now - t.exitTime;
            // For exit time 0.75, a step from 0.5 to 0.9 moves the floor from -1 to 0 and counts;
            // 0.9 to 1.2 stays at 0; 1.6 to 1.8 moves it to 1 and counts again. The second test
            // serves exit time 0 in the first step, where the floor does not change.
            return std::floor(b) > std::floor(a) || (prevNormalized == 0 && now >= t.exitTime);
        }
        // Stays true once passed, so a condition that comes to hold later can still take the
        // transition. On a looping clip, exit time 2 waits for two full loops.
        return now >= t.exitTime;
    };
    // Transitions with an empty source, valid from any state, go first and so win over those of
    // the current state wherever they stand in the list. Within a pass the first match is taken.
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& t : m_controller->transitions) {
            const bool any = t.from.empty();
            if ((pass == 0) != any) continue;
            if (!any && t.from != m_stateName) continue;
            // Otherwise a condition that stays true would enter the same state again on every
            // step, and it would never get past its start.
            if (any && t.to == m_stateName && !t.canTransitionToSelf) continue;
            // A transition out of a named state needs a condition or an exit time to be taken at
            // all; one from any state does not.
            if (t.conditions.empty() && !t.hasExitTime && !any) continue;
            if (!exitReached(t) || !ConditionsHold(t)) continue;
            // Uses up only the triggers named by the transition taken; others stay set for a later
            // step.
            for (const auto& c : t.conditions) {
                auto it = m_params.find(c.parameter);
                if (it != m_params.end() && it->second.type == AnimatorParameterType::Trigger)
                    it->second.b = false;
            }
            Enter(t.to, 0);
            // The new state moves from the next frame on, like a played one.
            return;
        }
    }
}

} // namespace Engine
