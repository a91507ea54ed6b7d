#pragma once
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/Multicast.h"
#include "engine/anim/SkeletonData.h"

namespace Engine {

class SkeletonAnimationState;

// One animation placed on a track: playing, or queued to follow the current one. Callers may keep
// the record (as a key, or to read it) after it has left its track; IsActive then turns false.
class TrackEntry {
public:
    int TrackIndex() const { return m_track; }
    const std::string& AnimationName() const { return m_name; }
    // Null for a name the skeleton data does not have (such an entry completes at once).
    const SkeletonAnimationData* Animation() const { return m_animation; }
    float AnimationEnd() const { return m_animation ? m_animation->duration : 0; }
    float Duration() const { return AnimationEnd(); }
    // Seconds since the entry started (it keeps counting after the end of a non-looping one).
    float TrackTime() const { return m_trackTime; }
    // Where the animation is: wrapped for a loop, held at the end otherwise.
    float AnimationTime() const;
    bool IsComplete() const { return m_completions > 0; }
    bool IsActive() const { return m_active; }
    bool IsEmptyAnimation() const { return m_empty; }

    bool loop = false;
    // Queued: seconds after the previous entry's start at which this one starts. Current: seconds
    // before its time starts counting.
    float delay = 0;
    float timeScale = 1;

    Multicast<TrackEntry&> Start, Interrupt, End, Complete;
    Multicast<TrackEntry&, const SkeletonEventData&> Event;

private:
    friend class SkeletonAnimationState;
    int m_track = 0;
    std::string m_name;
    const SkeletonAnimationData* m_animation = nullptr;
    float m_trackTime = 0;
    int m_completions = 0;
    int m_createdFrame = 0;
    bool m_active = true;
    bool m_started = false;
    bool m_empty = false;
};

using TrackEntryRef = std::shared_ptr<TrackEntry>;

// The tracks of a skeleton: what plays on each, what follows, and the notifications (start,
// interrupt, end, complete once per loop or once at the end, named events). Entries set during a
// frame start moving in the next one. A name the data does not have never leaves a flow waiting:
// its entry completes on the next update (logged once per name).
class SkeletonAnimationState {
public:
    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

    // Replaces the track's current and queued entries.
    TrackEntryRef SetAnimation(int track, std::string_view animationName, bool loop);
    // Queues after the last entry of the track; delay <= 0 counts from the end of that entry.
    TrackEntryRef AddAnimation(int track, std::string_view animationName, bool loop, float delay);
    TrackEntryRef SetEmptyAnimation(int track, float mixDuration = 0);
    TrackEntryRef AddEmptyAnimation(int track, float mixDuration, float delay);
    void ClearTrack(int track);
    void ClearTracks();
    TrackEntryRef GetCurrent(int track) const;

    void Update(float dt);
    // Drops every track and listener (the skeleton was re-initialised).
    void Reset();

    float timeScale = 1;
    Multicast<TrackEntry&> Start, Interrupt, End, Complete;
    Multicast<TrackEntry&, const SkeletonEventData&> Event;

    const SkeletonData& Data() const { return *m_data; }

private:
    struct Track {
        TrackEntryRef current;
        std::deque<TrackEntryRef> queue;
    };
    TrackEntryRef Make(int track, std::string_view name, bool loop, bool empty);
    void Begin(TrackEntry& e);
    void Finish(TrackEntry& e, bool interrupted);
    void Step(Track& t, float dt);
    void StepEntry(TrackEntry& e, float dt);

    std::shared_ptr<const SkeletonData> m_data;
    std::map<int, Track> m_tracks;
};

} // namespace Engine
