/*
 * Plays one current entry per track and hands over to queued ones. Update visits the tracks,
 * StepEntry moves an entry's time and raises its events and completions, and Step then promotes
 * entries whose delay has passed. Listeners run in the middle of this and may change any track, so
 * the track is updated before they are told, and m_active and t.current are tested again after
 * them. An entry's own listeners are called before those of the state.
 */
#include "engine/anim/SkeletonAnimationState.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

float TrackEntry::AnimationTime() const {
    const float d = AnimationEnd();
    // Also keeps fmod from dividing by zero. With a length of 2 and a track time of 5, a loop is
    // at 1 and any other entry is held at 2.
    if (d <= 0) return 0;
    if (loop) return std::fmod(m_trackTime, d);
    return m_trackTime < d ? m_trackTime : d;
}

TrackEntryRef SkeletonAnimationState::Make(int track, std::string_view name, bool loop, bool empty) {
    auto e = std::make_shared<TrackEntry>();
    e->m_track = track;
    e->m_name = std::string(name);
    e->loop = loop;
    e->m_empty = empty;
    // Step compares this stamp with the frame count and leaves the entry alone for the rest of the
    // frame.
    e->m_createdFrame = Time::FrameCount();
    if (!empty) {
        e->m_animation = m_data->FindAnimation(name);
        // The report key lives in the shared data, so figures using the same data log a missing
        // name once between them.
        if (!e->m_animation && m_data->FirstReport("anim:" + e->m_name))
            Log::Error("Skeleton '" + m_data->name + "' has no animation '" + e->m_name +
                       "'; it completes at once");
    }
    return e;
}

void SkeletonAnimationState::Begin(TrackEntry& e) {
    e.m_started = true;
    e.Start.Invoke(e);
    Start.Invoke(e);
}

void SkeletonAnimationState::Finish(TrackEntry& e, bool interrupted) {
    // m_active is never set back to true, so End is raised at most once per entry.
    if (!e.m_active) return;
    e.m_active = false;
    if (interrupted) {
        e.Interrupt.Invoke(e);
        Interrupt.Invoke(e);
    }
    e.End.Invoke(e);
    End.Invoke(e);
}

TrackEntryRef SkeletonAnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    TrackEntryRef e = Make(track, name, loop, false);
    Track& t = m_tracks[track];
    TrackEntryRef old = std::move(t.current);
    auto queued = std::move(t.queue);
    t.queue.clear();
    // Queued entries never started, so they are switched off without Interrupt or End.
    t.current = e;
    for (auto& q : queued)
        q->m_active = false;
    if (old) Finish(*old, true);
    // A listener of the old entry may have replaced this one already; it must not start then.
    if (e->m_active && !e->m_started) Begin(*e);
    return e;
}

TrackEntryRef SkeletonAnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    TrackEntryRef e = Make(track, name, loop, false);
    Track& t = m_tracks[track];
    const TrackEntry* last = !t.queue.empty() ? t.queue.back().get() : t.current.get();
    if (!last) {
        // Nothing plays: this entry starts now, after its own delay.
        e->delay = delay > 0 ? delay : 0;
        t.current = e;
        Begin(*e);
        return e;
    }
    // The stored delay counts from the previous entry's start. After an entry of 2 s, a delay of 1
    // gives 1, 0 gives 2 and -0.5 gives 1.5; below, -3 would give -1 and is raised to 0.
    e->delay = delay > 0 ? delay : last->AnimationEnd() + delay;
    if (e->delay < 0) e->delay = 0;
    t.queue.push_back(e);
    return e;
}

TrackEntryRef SkeletonAnimationState::SetEmptyAnimation(int track, float) {
    TrackEntryRef e = Make(track, "<empty>", false, true);
    Track& t = m_tracks[track];
    TrackEntryRef old = std::move(t.current);
    for (auto& q : t.queue)
        q->m_active = false;
    t.queue.clear();
    t.current = e;
    if (old) Finish(*old, true);
    Begin(*e);
    return e;
}

TrackEntryRef SkeletonAnimationState::AddEmptyAnimation(int track, float, float delay) {
    TrackEntryRef e = AddAnimation(track, "<empty>", false, delay);
    e->m_empty = true;
    e->m_animation = nullptr;
    return e;
}

void SkeletonAnimationState::ClearTrack(int track) {
    auto it = m_tracks.find(track);
    if (it == m_tracks.end()) return;
    // Cleared in place: a track being stepped further up the stack keeps a valid reference.
    Track& t = it->second;
    for (auto& q : t.queue)
        q->m_active = false;
    t.queue.clear();
    // The local reference keeps the entry alive during Finish, while the track is already empty
    // for listeners that want to place something on it.
    TrackEntryRef cur = std::move(t.current);
    t.current = nullptr;
    if (cur) Finish(*cur, false);
}

void SkeletonAnimationState::ClearTracks() {
    // Collecting the keys first fixes which tracks are cleared, even if a listener adds one.
    std::vector<int> keys;
    for (const auto& [k, t] : m_tracks)
        keys.push_back(k);
    for (int k : keys)
        ClearTrack(k);
}

TrackEntryRef SkeletonAnimationState::GetCurrent(int track) const {
    auto it = m_tracks.find(track);
    return it == m_tracks.end() ? nullptr : it->second.current;
}

void SkeletonAnimationState::Reset() {
    for (auto& [k, t] : m_tracks) {
        // Entries are dropped without an End notification; holders of a reference can tell only by
        // IsActive.
        if (t.current) t.current->m_active = false;
        for (auto& q : t.queue)
            q->m_active = false;
        t.current = nullptr;
        t.queue.clear();
    }
    Start.Clear();
    Interrupt.Clear();
    End.Clear();
    Complete.Clear();
    Event.Clear();
}

void SkeletonAnimationState::StepEntry(TrackEntry& e, float dt) {
    float step = dt * e.timeScale;
    // Only what is left after the delay moves the entry: a delay of 0.1 and a step of 0.25 play
    // 0.15.
    if (e.delay > 0) {
        const float used = std::min(e.delay, step);
        e.delay -= used;
        step -= used;
        if (step <= 0) return;
    }
    const float before = e.m_trackTime;
    e.m_trackTime += step;
    // Time still counts for an empty entry, since Step measures the next entry's delay against it.
    if (e.m_empty) return;
    const float d = e.AnimationEnd();
    TrackEntryRef keep; // notifications may replace the entry on its track
    if (!e.m_animation || d <= 0) {
        // Nothing can be played, so the entry completes on its first step, and the counter keeps
        // later steps from repeating it.
        if (e.m_completions == 0) {
            ++e.m_completions;
            e.Complete.Invoke(e);
            if (e.m_active) Complete.Invoke(e);
        }
        return;
    }
    // Events and completions in time order, loop by loop. Times within a hair of a frame count as
    // reached: frame steps are floats, and a one-second loop must complete on the sixtieth frame.
    constexpr float eps = 1e-5f;
    // One step may span several loops: with d = 1, going from 0.9 to 2.1 visits loops 0 to 2 and
    // completes loops 0 and 1. The loop below handles at most 1000 per step.
    const int firstLoop = e.loop ? static_cast<int>(std::floor((before + eps) / d)) : 0;
    const int lastLoop = e.loop ? static_cast<int>(std::floor((e.m_trackTime + eps) / d)) : 0;
    for (int k = firstLoop; k <= lastLoop && k - firstLoop < 1000 && e.m_active; ++k) {
        for (const auto& ev : e.m_animation->events) {
            const float t = static_cast<float>(k) * d + ev.time;
            // Each step covers times after `before` up to the new time, so an event is not raised
            // twice. An event at 0 would fail that test, hence the special case while the track
            // time is still 0.
            const bool after = before == 0 && k == 0 ? t >= 0 : t > before + eps;
            if (after && t <= e.m_trackTime + eps) {
                e.Event.Invoke(e, ev);
                if (!e.m_active) return;
                Event.Invoke(e, ev);
                if (!e.m_active) return;
            }
        }
        const bool reached = e.m_trackTime + eps >= static_cast<float>(k + 1) * d;
        // Comparing the counter with k completes each loop once, although the tolerance can make
        // the same end look reached in two steps.
        if (reached && e.m_completions == k && (e.loop || k == 0)) {
            ++e.m_completions;
            e.Complete.Invoke(e);
            if (!e.m_active) return;
            Complete.Invoke(e);
            if (!e.m_active) return;
        }
    }
}

void SkeletonAnimationState::Step(Track& t, float dt) {
    TrackEntryRef cur = t.current;
    if (!cur) return;
    if (cur->m_createdFrame == Time::FrameCount()) return;
    StepEntry(*cur, dt);
    // If a listener replaced or cleared the entry, the queue is no longer waiting for it.
    if (!cur->m_active || t.current != cur) return;
    // The next queued entry takes over once the current one has played for its delay.
    while (!t.queue.empty() && t.current == cur && cur->m_trackTime + 1e-5f >= t.queue.front()->delay) {
        TrackEntryRef next = t.queue.front();
        t.queue.pop_front();
        // The overshoot goes to the next entry so that a chain does not drift: with a delay of 2
        // and a track time of 2.03, it begins at 0.03.
        const float carry = cur->m_trackTime - next->delay;
        t.current = next;
        Finish(*cur, true);
        // On a current entry, delay means waiting before time counts, so the used-up value must
        // not remain.
        next->delay = 0;
        next->m_trackTime = carry > 0 ? carry : 0;
        // Clears the creation stamp, so Step does not hold back an entry that was queued in this
        // same frame.
        next->m_createdFrame = -1;
        Begin(*next);
        if (t.current != next) return;
        // A zero-length or missing animation completes as it takes over.
        if (!next->m_animation || next->AnimationEnd() <= 0) StepEntry(*next, 0);
        // Going round again lets several short entries pass within one step.
        cur = next;
    }
}

void SkeletonAnimationState::Update(float dt) {
    dt *= timeScale;
    // Listeners may add tracks while stepping, so the walk uses a copy of the keys; a new track
    // waits for the next update.
    std::vector<int> keys;
    for (const auto& [k, t] : m_tracks)
        keys.push_back(k);
    for (int k : keys) {
        auto it = m_tracks.find(k);
        if (it != m_tracks.end()) Step(it->second, dt);
    }
}

} // namespace Engine
