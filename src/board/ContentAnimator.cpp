/*
 * Translates authored clip names into the clips' own names and drives the object's animation
 * component with them. RegisterClips fills the name map, and until it has run every named request
 * is ignored as unknown. Play records the current clip and stopping clears it; Update relies on
 * that record to advance the clip by hand while game time stands still.
 */
#include "src/board/ContentAnimator.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"

namespace Match3 {

void ContentAnimator::Awake() { RegisterClips(); }

void ContentAnimator::RegisterClips() {
    m_anim = GetComponent<Engine::Animation>();
    m_clips.clear();
    for (const Clip& entry : clips) {
        if (!entry.clip) continue;
        if (m_clips.count(entry.name)) {
            // Authored twice: the first entry stays, the object still animates.
            Engine::Log::Error("ContentAnimator on " + Name() + ": clip \"" + entry.name + "\" listed twice");
            continue;
        }
        m_clips.emplace(entry.name, entry.clip);
    }
    // States are looked up by the clip's own name, not the authored one. A state already present
    // is kept, so registering again does not add it twice.
    if (Engine::Animation* a = m_anim.Get())
        for (const auto& [name, clip] : m_clips)
            if (!a->GetState(clip->name)) a->AddClip(clip, clip->name);
}

std::string ContentAnimator::ClipName(const std::string& name) const {
    auto it = m_clips.find(name);
    return it == m_clips.end() ? std::string() : it->second->name;
}

void ContentAnimator::Play(const std::string& name) {
    if (!Has(name)) return;
    m_currentClip = name;
    if (Engine::Animation* a = m_anim.Get()) a->Play(ClipName(name));
}

Engine::Routine ContentAnimator::PlayAndWait(const std::string& name) {
    if (!Has(name)) co_return;
    Play(name);
    const std::string clipName = ClipName(name);
    // The object may be destroyed during the wait, so the loop checks this handle after each
    // resume before it touches a member.
    Engine::Handle<ContentAnimator> self(this);
    while (self && self->m_anim && self->m_anim->IsPlaying(clipName)) co_await Engine::NextFrame{};
}

void ContentAnimator::Stop(const std::string& name) {
    if (Has(name))
        if (Engine::Animation* a = m_anim.Get()) a->Stop(ClipName(name));
    m_currentClip.reset();
}

void ContentAnimator::Complete(const std::string& name) {
    if (Has(name)) StartCoroutine(CompleteRoutine(name));
}

// The name is taken by value because the coroutine outlives the call to Complete that passed it.
Engine::Routine ContentAnimator::CompleteRoutine(std::string name) {
    const std::string clipName = ClipName(name);
    auto state = [this, clipName]() -> Engine::AnimationState* {
        Engine::Animation* a = m_anim.Get();
        return a ? a->GetState(clipName) : nullptr;
    };
    // The state is fetched anew each frame, so the wait also ends if it or the component
    // disappears.
    while (Engine::AnimationState* s = state()) {
        const float length = s->Length();
        // A time up to 0.1 past a cycle boundary counts as the cycle's start: with length 2, time
        // 4.05 leaves 0.05 and ends the wait, while 3.9 leaves 1.9 and goes on. The length test
        // comes first so that fmod never divides by zero.
        if (length <= 0 || std::fmod(s->time, length) <= 0.1f) break;
        co_await Engine::NextFrame{};
    }
    if (Engine::AnimationState* s = state()) s->time = 0;
    co_await Engine::NextFrame{};
    if (Engine::Animation* a = m_anim.Get()) a->Stop(clipName);
    m_currentClip.reset();
}

bool ContentAnimator::IsPlaying(const std::string& name) const {
    if (!Has(name)) return false;
    const Engine::Animation* a = m_anim.Get();
    return a && a->IsPlaying(ClipName(name));
}

bool ContentAnimator::IsPlaying() const {
    const Engine::Animation* a = m_anim.Get();
    return a && a->IsPlaying();
}

void ContentAnimator::Update() {
    // Only a scale of exactly 0 needs this; at other scales adding time here would come on top of
    // the component's own progress.
    if (!ignoreTimeScale || Engine::Time::TimeScale() != 0 || !m_currentClip) return;
    Engine::Animation* a = m_anim.Get();
    if (!a || !a->IsPlaying()) return;
    if (Engine::AnimationState* s = a->GetState(ClipName(*m_currentClip))) s->time += Engine::Time::UnscaledDeltaTime();
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::ContentAnimator)
