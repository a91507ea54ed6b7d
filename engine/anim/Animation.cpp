/*
 * Plays clips by moving a time along each enabled state, writing the pose for that time and
 * dispatching the clip events passed on the way. Play picks the state and marks the frame; later
 * AdvanceAnimation or Update leads to Step, which calls SampleState, then FireBetween, and then
 * stores the new time. Event receivers can call back into the component or destroy it, so
 * FireBetween reports whether Step may go on, and Step looks the state up again by name before
 * writing to it.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationEvents.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
    if (!clip) return;
    if (name.empty()) name = clip->name;
    // A name already in use keeps its state, so time, speed and the enabled flag carry over to the
    // new clip.
    if (AnimationState* s = GetState(name)) {
        s->clip = clip;
        s->wrapMode = clip->wrapMode;
        return;
    }
    AnimationState s;
    s.name = std::move(name);
    s.wrapMode = clip->wrapMode;
    s.clip = std::move(clip);
    m_states.push_back(std::move(s));
}

void Animation::RemoveClip(std::string_view name) {
    std::erase_if(m_states, [&](const AnimationState& s) { return s.name == name; });
}

// The pointer goes into m_states, so adding, removing or replacing clips can leave it dangling;
// look the state up again after such a call.
AnimationState* Animation::GetState(std::string_view name) {
    for (auto& s : m_states)
        if (s.name == name) return &s;
    return nullptr;
}

const AnimationState* Animation::GetState(std::string_view name) const {
    for (const auto& s : m_states)
        if (s.name == name) return &s;
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) return false;
    for (auto& s : m_states)
        if (&s != target) {
            s.enabled = false;
            s.time = 0;
        }
    // A clip that is already playing goes on from where it is.
    if (!target->enabled) {
        target->enabled = true;
        target->time = 0;
        // Its first pose shows at once.
        if (IsActiveAndEnabled()) SampleState(*target, 0);
    }
    // Step does nothing for the rest of this frame, so the starting pose is not advanced before it
    // is seen.
    m_playFrame = Time::FrameCount();
    // Lets FireBetween notice that a receiver called Play, even for the same clip.
    ++m_serial;
    return true;
}

void Animation::OnEnable() {
    if (playAutomatically && !m_states.empty() && !IsPlaying()) Play();
}

std::vector<std::shared_ptr<const AnimationClip>> Animation::Clips() const {
    std::vector<std::shared_ptr<const AnimationClip>> out;
    for (const auto& s : m_states)
        out.push_back(s.clip);
    return out;
}

void Animation::SetClips(std::vector<std::shared_ptr<const AnimationClip>> clips) {
    m_states.clear();
    for (auto& c : clips)
        AddClip(std::move(c));
}

void Animation::SampleState(AnimationState& s, double time) {
    if (!s.clip || s.clip->curves.empty() || !gameObject()) return;
    // A pose still bound to another clip, as after AddClip swapped it, is bound again here.
    // m_reported keeps a problem with the same key from being logged twice.
    if (!s.pose.Bound(s.clip.get()))
        s.pose.Bind(gameObject(), s.clip, [this](const std::string& key, const std::string& message) {
            if (m_reported.insert(key).second) Log::Warning(message);
        });
    const AnimationClip& clip = *s.clip;
    // The state's own wrap mode rules, which may differ from the clip's.
    s.pose.Sample(clip.hasLength ? WrapClipTime(s.wrapMode, clip.length, time) : clip.CurvesEnd());
}

void Animation::Sample() {
    for (auto& s : m_states)
        if (s.enabled) SampleState(s, s.time);
}

bool Animation::Play() {
    return !m_states.empty() && Play(m_states.front().name);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name)) {
        s->enabled = false;
        s->time = 0;
    }
}

void Animation::Stop() {
    for (auto& s : m_states) {
        s.enabled = false;
        s.time = 0;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = GetState(name);
    return s && s->enabled;
}

bool Animation::IsPlaying() const {
    for (const auto& s : m_states)
        if (s.enabled) return true;
    return false;
}

void Animation::AdvanceAnimation(float scaledDt, float unscaledDt) {
    Step(ignoreTimeScale ? unscaledDt : scaledDt);
}

// Fires events in (from, to], or [from, to] when inclusive, on a time line where pass k starts at
// k * len. A 2 s loop stepped from 1.5 to 2.5 covers passes 0 and 1, so an event at 0.25 fires at
// 2.25. False means the caller must stop: the component is gone, Play ran, or this state no longer
// plays.
bool Animation::FireBetween(AnimationState& s, double from, double to, bool inclusive) {
    if (!s.clip || s.clip->events.empty() || !gameObject()) return true;
    Handle<Animation> self(this);
    const unsigned serial = m_serial;
    const double len = s.Length();
    const bool loop = len > 0 && (s.wrapMode == ClipWrapMode::Loop || s.wrapMode == ClipWrapMode::PingPong);
    const int first = loop ? static_cast<int>(std::floor(from / len)) : 0;
    const int last = loop ? static_cast<int>(std::floor(to / len)) : 0;
    const std::string stateName = s.name;
    const auto clip = s.clip; // the state list may change inside a receiver
    // At most 1000 passes are walked, which bounds the work when a step is huge against a very
    // short clip.
    for (int k = first; k <= last && k - first < 1000; ++k) {
        for (const auto& e : clip->events) {
            const double t = static_cast<double>(k) * len + e.time;
            if ((inclusive ? t >= from : t > from) && t <= to) {
                AnimationEventMethods::Dispatch(*gameObject(), e);
                if (!self || m_serial != serial || !IsPlaying(stateName)) return false;
            }
        }
        if (loop) inclusive = false;
    }
    return true;
}

void Animation::Step(float dt) {
    if (m_playFrame == Time::FrameCount()) return;
    for (size_t i = 0; i < m_states.size(); ++i) {
        AnimationState& s = m_states[i];
        if (!s.enabled) continue;
        const double len = s.Length();
        const double from = s.time;
        // A step from 0 includes its start so that events at time 0 fire; later steps leave it
        // out, since the step before already covered that point.
        const bool startOfClip = from == 0;
        double to = from + static_cast<double>(dt) * s.speed;
        const std::string name = s.name;
        if (len <= 0) {
            // A clip without length ends at once, firing what it declares and showing its end.
            SampleState(s, 0);
            if (!FireBetween(s, 0, 0, true)) return;
            if (AnimationState* st = GetState(name)) st->enabled = false;
            continue;
        }
        const bool ends = to >= len && (s.wrapMode == ClipWrapMode::Once);
        SampleState(s, ends ? len : to);
        if (!FireBetween(s, from, ends ? len : to, startOfClip)) return;
        AnimationState* st = GetState(name);
        if (!st || !st->enabled) continue;
        if (ends) {
            st->enabled = false;
            st->time = 0;
        } else if (st->wrapMode == ClipWrapMode::ClampForever) {
            st->time = static_cast<float>(std::min(to, len));
        } else {
            // Looping times keep growing past the length: SampleState wraps them, and FireBetween
            // needs the unwrapped value to count passes.
            st->time = static_cast<float>(to);
        }
    }
}

} // namespace Engine
