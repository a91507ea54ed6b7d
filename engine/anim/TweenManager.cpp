#include "engine/anim/TweenManager.h"

#include <algorithm>

#include "engine/anim/SequenceCore.h"
#include "engine/anim/TweenerCore.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {
// Prefetch distances in tweens: far enough to cover a miss to memory at the usual cost of a step.
constexpr size_t kFetchAhead = 16;
constexpr size_t kTokenAhead = 8;
constexpr size_t kTargetAhead = 4;
} // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    // Nothing runs at shutdown: tweens end without callbacks, since their targets are gone too.
    for (auto& c : m_cores)
        c->KillSilently();
}

TweenManager* TweenManager::Instance() {
    Runtime* rt = Runtime::Current();
    if (!rt) {
        static bool logged = false;
        if (!logged) Log::Error("Tweens need a running engine runtime");
        logged = true;
        return nullptr;
    }
    return &rt->Service<TweenManager>();
}

void TweenManager::Register(std::unique_ptr<TweenCore> core) {
    core->createdFrame = Time::FrameCount();
    core->ease = defaultEase;
    m_cores.push_back(std::move(core));
}

TweenerCore* TweenManager::CreateTweener(TweenValueKind kind) {
    auto core = std::make_unique<TweenerCore>(kind);
    TweenerCore* raw = core.get();
    Register(std::move(core));
    return raw;
}

SequenceCore* TweenManager::CreateSequence() {
    auto core = std::make_unique<SequenceCore>();
    SequenceCore* raw = core.get();
    Register(std::move(core));
    raw->ease = Ease::Linear; // a sequence's own ease warps its whole timeline; none by default
    return raw;
}

void TweenManager::FrameUpdate() {
    Advance(Time::DeltaTime(), Time::UnscaledDeltaTime());
}

void TweenManager::Advance(float scaledDt, float unscaledDt) {
    const int frame = Time::FrameCount();
    constexpr uint64_t kRunning = TweenRunFlags::RunningWord();
    m_updating = true;
    // By index and up to the count at the start: tweens created by callbacks wait for the next frame.
    const size_t count = m_cores.size();
    for (size_t i = 0; i < count; ++i) {
        // Tweens live on the heap: fetch the two hot lines of a tween well ahead, the liveness
        // record of its target once the first line has arrived, and the target itself (which its
        // setter writes) once that record has.
        if (i + kFetchAhead < count) {
            const char* ahead = reinterpret_cast<const char*>(m_cores[i + kFetchAhead].get());
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + 64);
        }
        if (i + kTokenAhead < count)
            if (const ObjectToken* tok = m_cores[i + kTokenAhead]->targetToken) __builtin_prefetch(tok);
        if (i + kTargetAhead < count)
            if (const ObjectToken* tok = m_cores[i + kTargetAhead]->targetToken) {
                const char* obj = reinterpret_cast<const char*>(tok->object);
                __builtin_prefetch(obj, 1);
                __builtin_prefetch(obj + 64, 1);
            }
        TweenCore* t = m_cores[i].get();
        // One comparison covers the usual case; anything else takes the checks one by one.
        const bool running = t->Word() == kRunning && t->createdFrame != frame;
        if (!running) {
            if (!t->alive) {
                m_dirty = true;
                continue;
            }
            if (t->inSequence || !t->playing || t->createdFrame == frame) continue;
        }
        const float dt = (t->ignoreTimeScale ? unscaledDt : scaledDt) * t->timeScale;
        if (!running || !static_cast<TweenerCore*>(t)->TryFastStep(dt)) t->Advance(dt);
        if (!t->alive) m_dirty = true;
    }
    m_updating = false;
    if (m_dirty) Compact();
}

void TweenManager::Compact() {
    m_dirty = false;
    auto dead = std::stable_partition(m_cores.begin(), m_cores.end(), [](const auto& c) { return c->alive; });
    m_cores.erase(dead, m_cores.end());
}

template <class F> int TweenManager::KillWhere(F&& match, bool complete) {
    std::vector<std::shared_ptr<TweenToken>> picked;
    for (auto& c : m_cores)
        if (c->alive && !c->parent && match(*c)) picked.push_back(c->token);
    int n = 0;
    for (auto& tok : picked) {
        if (tok->core && tok->core->alive) {
            tok->core->Kill(complete);
            ++n;
        }
    }
    // Ended tweens are freed at the end of the next frame's step, never here: a callback of one of
    // them may be running further up the stack.
    if (n) m_dirty = true;
    return n;
}

int TweenManager::KillByTarget(const Object* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenCore& c) { return c.hasTarget && c.target.Get() == target; },
                     complete);
}

int TweenManager::KillById(const std::string& id, bool complete) {
    return KillWhere([&id](const TweenCore& c) { return c.extras && c.extras->id == id; }, complete);
}

int TweenManager::KillAll(bool complete) {
    return KillWhere([](const TweenCore&) { return true; }, complete);
}

int TweenManager::CountByTarget(const Object* target, bool playingOnly) const {
    if (!target) return 0;
    int n = 0;
    for (const auto& c : m_cores)
        if (c->alive && !c->parent && c->hasTarget && c->target.Get() == target &&
            (!playingOnly || c->playing))
            ++n;
    return n;
}

int TweenManager::PlayingCount() const {
    int n = 0;
    for (const auto& c : m_cores)
        if (c->alive && !c->parent && c->playing && !c->complete) ++n;
    return n;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (const auto& c : m_cores)
        if (c->alive && !c->parent) ++n;
    return n;
}

} // namespace Engine
