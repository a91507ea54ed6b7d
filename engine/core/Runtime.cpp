/*
 * Drives each frame and keeps the lists it runs on. Components enter the per-phase and enabled
 * lists through RegisterEnabled and store their index in each, so leaving a list only blanks a
 * slot, and the gaps are closed later, when no loop is walking the list. Starts, scene loads and
 * destructions are queued and handled at fixed points of Step. Game hooks can change almost any of
 * these containers while they run, so the loops use snapshots, indexes or queues that were moved
 * out first.
 */
#include "engine/core/Runtime.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"

namespace Engine {
namespace {
// The runtime created last; its destructor puts the earlier one back, so runtimes must end in
// reverse order of creation.
Runtime* g_current = nullptr;
// Tolerance in seconds, so that time which rounding leaves a hair short of a fixed step still
// counts as one.
constexpr double kFixedEpsilon = 1e-7;
} // namespace

Runtime::Runtime()
    : m_persistent(std::make_unique<Scene>("DontDestroyOnLoad")), m_routines(std::make_unique<RoutineScheduler>()),
      m_previous(g_current) {
    g_current = this;
    Time::Reset();
    m_scenes.push_back(std::make_unique<Scene>("Untitled"));
    m_active = m_scenes.back().get();
}

Runtime::~Runtime() {
    // Set before any teardown hook runs, so hooks see IsQuitting as true and NotifyQuit does
    // nothing from here on.
    m_quitting = true;
    m_routines->StopAllNow();
    for (auto& s : m_scenes) s->internal_DestroyAll();
    m_persistent->internal_DestroyAll();
    // Destroy hooks may have started routines, so stop them again before the scenes are freed.
    m_routines->StopAllNow();
    m_scenes.clear();
    m_persistent.reset();
    // Newest first: a service may use the ones that existed before it.
    while (!m_services.empty()) m_services.pop_back();
    m_routines.reset();
    g_current = m_previous;
}

Runtime& Runtime::Get() { return *g_current; }
Runtime* Runtime::Current() { return g_current; }

// The virtual clock advances only for frames that really run; a quit request ends the loop early.
void Runtime::StepFrames(int frames, double dt) {
    for (int i = 0; i < frames && !m_quitRequested; ++i) {
        m_virtualRealtime += dt;
        Step(dt, m_virtualRealtime);
    }
}

void Runtime::Step(double unscaledDelta, double realtime) {
    // The clock comes first, because the fixed-step accumulator and all hooks of this frame read
    // it.
    Time::BeginFrame(unscaledDelta, realtime);
    ProcessSceneLoads();
    RunStarts();

    // Fixed steps come from an accumulator of scaled time, so a frame may run none or several.
    m_fixedStepsLastFrame = 0;
    // With a step of 0.02 and a scaled delta of 0.05, two steps run and 0.01 carries over to the
    // next frame.
    m_fixedAccumulator += Time::DeltaTime();
    // Read once, so a step length changed inside FixedUpdate counts from the next frame.
    const double fixed = Time::FixedDeltaTime();
    while (m_fixedAccumulator + kFixedEpsilon >= fixed) {
        m_fixedAccumulator -= fixed;
        Time::BeginFixedStep();
        RunPhase(Component::PhaseFixedUpdate);
        Time::EndFixedStep();
        ++m_fixedStepsLastFrame;
    }
    // The tolerance can let a step run slightly early and leave a tiny negative remainder.
    if (m_fixedAccumulator < 0) m_fixedAccumulator = 0;

    RunPhase(Component::PhaseUpdate);
    StepServices();
    m_routines->StepUpdate();
    RunPhase(Component::PhaseLateUpdate);
    if (m_render) m_render();
    m_routines->StepEndOfFrame();
    // Last in the frame, so objects queued for destruction still exist during rendering and the
    // end-of-frame routines.
    ProcessDestroys();
}

void Runtime::StepServices() {
    // By index: a service may create another while it steps.
    for (size_t i = 0; i < m_services.size(); ++i) {
        // Caught per service, so one that fails doesn't keep the others from stepping.
        try {
            m_services[i].second->FrameUpdate();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Frame update of a runtime service: ") + e.what());
        }
    }
}

void Runtime::RunStarts() {
    // Moving the queue out lets Start hooks enable more components; those land in the fresh queue
    // instead of changing the one being walked.
    auto queue = std::move(m_startQueue);
    m_startQueue.clear();
    for (auto& h : queue) {
        Component* c = h.Get();
        if (!c) continue;
        // A component disabled before its Start gets it when it is enabled again.
        if (c->IsActiveAndEnabled()) c->internal_RunStart();
    }
}

void Runtime::RunPhase(Component::Phase p) {
    auto& list = m_phase[p];
    // Components registered during the phase are appended past this count and first run in the
    // next pass. Access stays by index because an append may reallocate the list.
    const size_t count = list.size();
    for (size_t i = 0; i < count; ++i) {
        // Components live scattered on the heap; fetching a few ahead hides most of the misses.
        if (i + 32 < count) __builtin_prefetch(list[i + 32]);
        Component* c = list[i];
        if (!c) continue;
        // A component enabled after RunStarts still gets Start before its first phase hook.
        if (!c->HasStarted()) {
            c->internal_RunStart();
            // Start may have disabled or destroyed the component, which blanks its slot; c must
            // not be used then.
            if (list[i] != c) continue;
        }
        try {
            switch (p) {
            case Component::PhaseUpdate: c->Update(); break;
            case Component::PhaseLateUpdate: c->LateUpdate(); break;
            case Component::PhaseFixedUpdate: c->FixedUpdate(); break;
            default: break;
            }
        } catch (const std::exception& e) {
            Log::Exception(std::string("Update of '") + c->Name() + "': " + e.what());
        } catch (...) {
            Log::Exception(std::string("Update of '") + c->Name() + "': unknown exception");
        }
        // Asked after the call, because the call may be what reveals that the hook is missing. The
        // slot is compared first, so a component that left the list during its hook isn't touched.
        if (list[i] == c && c->internal_LacksHook(p)) MarkPhaseMissing(c, p);
    }
    // Closing gaps waits until the loop is done, since moving entries earlier would make it skip
    // some.
    if (m_phaseDirty[p]) Compact(p);
}

void Runtime::MarkPhaseMissing(Component* c, Component::Phase p) {
    int& slot = c->internal_PhaseSlot(p);
    // Blanks the entry only if it really belongs to c, so a slot of -1 or an outdated index can't
    // remove another component.
    if (slot >= 0 && slot < static_cast<int>(m_phase[p].size()) && m_phase[p][slot] == c) {
        m_phase[p][slot] = nullptr;
        m_phaseDirty[p] = true;
    }
    slot = -1;
}

// Closes the gaps while keeping the order, and updates the stored indexes: [A, null, B] becomes
// [A, B] and the slot of B goes from 2 to 1.
void Runtime::Compact(Component::Phase p) {
    auto& list = m_phase[p];
    size_t w = 0;
    for (size_t r = 0; r < list.size(); ++r) {
        if (!list[r]) continue;
        list[w] = list[r];
        list[w]->internal_PhaseSlot(p) = static_cast<int>(w);
        ++w;
    }
    list.resize(w);
    m_phaseDirty[p] = false;
}

void Runtime::RegisterEnabled(Component* c) {
    for (int p = 0; p < Component::PhaseCount; ++p) {
        auto phase = static_cast<Component::Phase>(p);
        // A slot of 0 or more means already listed, so registering twice adds nothing. A component
        // that was disabled and enabled again goes to the end of the order.
        if (c->internal_LacksHook(phase) || c->internal_PhaseSlot(phase) >= 0) continue;
        c->internal_PhaseSlot(phase) = static_cast<int>(m_phase[p].size());
        m_phase[p].push_back(c);
    }
    if (c->internal_EnabledSlot() < 0) {
        c->internal_EnabledSlot() = static_cast<int>(m_enabled.size());
        m_enabled.push_back(c);
    }
    if (!c->HasStarted()) m_startQueue.emplace_back(c);
}

void Runtime::UnregisterEnabled(Component* c) {
    for (int p = 0; p < Component::PhaseCount; ++p) MarkPhaseMissing(c, static_cast<Component::Phase>(p));
    int& slot = c->internal_EnabledSlot();
    if (slot >= 0 && slot < static_cast<int>(m_enabled.size()) && m_enabled[slot] == c) {
        m_enabled[slot] = nullptr;
        m_enabledDirty = true;
    }
    slot = -1;
}

template <class F>
void Runtime::ForEachEnabled(F&& f) {
    // Hooks may enable, disable or destroy components, so the walk uses handles and checks each
    // one again just before delivery. Components enabled during the notice don't receive it.
    std::vector<Handle<Component>> snapshot;
    for (Component* c : m_enabled)
        if (c) snapshot.emplace_back(c);
    for (auto& h : snapshot) {
        if (!h || !h->IsActiveAndEnabled()) continue;
        try {
            f(h.Get());
        } catch (const std::exception& e) {
            Log::Exception(std::string("Notice to '") + h->Name() + "': " + e.what());
        }
    }
    // Gaps in the enabled list are closed here only, so they may pile up between notices without
    // harm, as the loop above skips nulls.
    if (m_enabledDirty) {
        m_enabled.erase(std::remove(m_enabled.begin(), m_enabled.end(), nullptr), m_enabled.end());
        for (size_t i = 0; i < m_enabled.size(); ++i) m_enabled[i]->internal_EnabledSlot() = static_cast<int>(i);
        m_enabledDirty = false;
    }
}

void Runtime::NotifyPause(bool paused) {
    ForEachEnabled([paused](Component* c) { c->OnApplicationPause(paused); });
    if (m_afterNotice) m_afterNotice(paused ? Notice::Pause : Notice::Resume);
}

void Runtime::NotifyFocus(bool focused) {
    ForEachEnabled([focused](Component* c) { c->OnApplicationFocus(focused); });
}

void Runtime::NotifyQuit() {
    // The quit notice goes out at most once, even if a quit hook calls this again.
    if (m_quitting) return;
    m_quitting = true;
    ForEachEnabled([](Component* c) { c->OnApplicationQuit(); });
    m_quitRequested = true;
    if (m_afterNotice) m_afterNotice(Notice::Quit);
}

// Kept as a handle, so an object queued twice is destroyed once and its second entry is skipped.
void Runtime::QueueDestroy(Object* o) { m_destroyQueue.emplace_back(o); }

void Runtime::ProcessDestroys() {
    // OnDestroy hooks may destroy more; keep going until the queue stays empty.
    for (int guard = 0; guard < 64 && !m_destroyQueue.empty(); ++guard) {
        auto queue = std::move(m_destroyQueue);
        m_destroyQueue.clear();
        for (auto& h : queue)
            if (h) Object::DestroyImmediate(h.Get());
    }
}

// --- scenes --------------------------------------------------------------------------------

std::shared_ptr<AsyncOperation> Runtime::QueueSceneLoad(std::string name, LoadSceneMode mode, int frames) {
    auto op = std::make_shared<AsyncOperation>();
    // An unknown name queues nothing and returns null, so callers must check the result before
    // using it.
    if (m_builders.find(name) == m_builders.end()) {
        Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
        return nullptr;
    }
    m_loads.push_back({std::move(name), mode, frames, op});
    return op;
}

void Runtime::ProcessSceneLoads() {
    if (m_loads.empty()) return;
    // One load at a time, in request order.
    PendingLoad& load = m_loads.front();
    if (load.framesLeft > 0) {
        --load.framesLeft;
        // With three frames the progress reads 0.3, 0.6 and 0.9, and the scene activates on the
        // fourth frame at the earliest.
        float steps = static_cast<float>(SceneManager::kAsyncLoadFrames);
        load.op->SetProgress(std::min(0.9f, 0.9f * (steps - static_cast<float>(load.framesLeft)) / steps));
        return;
    }
    // A load held back here also blocks the ones queued behind it.
    if (!load.op->AllowSceneActivation()) {
        load.op->SetProgress(0.9f);
        return;
    }
    // Taken off the queue first: builders and listeners may queue further loads, which could move
    // the vector's elements and leave the reference dangling.
    PendingLoad taken = std::move(load);
    m_loads.erase(m_loads.begin());
    ActivateScene(taken);
}

void Runtime::ActivateScene(PendingLoad& load) {
    // The scene list is emptied before the destroy hooks run, so they find no active scene. The
    // persistent scene isn't in this list and survives.
    if (load.mode == LoadSceneMode::Single) {
        auto old = std::move(m_scenes);
        m_scenes.clear();
        m_active = nullptr;
        for (auto& s : old) s->internal_DestroyAll();
        // Routines of destroyed hosts have ended; drop them before the new scene starts.
    }
    m_scenes.push_back(std::make_unique<Scene>(load.name));
    Scene* scene = m_scenes.back().get();
    m_active = scene;
    Time::MarkLevelLoaded();
    auto it = m_builders.find(load.name);
    // A builder that throws leaves its scene active with whatever it had built; listeners still
    // run and the operation still completes.
    if (it != m_builders.end() && it->second) {
        try {
            it->second(*scene);
        } catch (const std::exception& e) {
            Log::Exception("Building scene '" + load.name + "': " + e.what());
        }
    }
    // A copy, so listeners may add or remove entries while it is walked; one removed during this
    // round is still called. The map orders them by id, which is registration order.
    auto listeners = m_sceneLoaded;
    for (auto& [id, l] : listeners) {
        try {
            l(scene, load.mode);
        } catch (const std::exception& e) {
            Log::Exception(std::string("sceneLoaded listener: ") + e.what());
        }
    }
    load.op->Complete();
}

int Runtime::AddSceneLoadedListener(std::function<void(Scene*, LoadSceneMode)> l) {
    int id = m_nextListener++;
    m_sceneLoaded.emplace(id, std::move(l));
    return id;
}

void Runtime::UnloadScene(Scene* scene) {
    auto it = std::find_if(m_scenes.begin(), m_scenes.end(), [scene](const auto& s) { return s.get() == scene; });
    // Pointers not in the list are ignored, and that includes the persistent scene.
    if (it == m_scenes.end()) return;
    // Held here so the scene stays valid through its destroy hooks although lookups no longer find
    // it.
    auto owned = std::move(*it);
    m_scenes.erase(it);
    owned->internal_DestroyAll();
    // The oldest remaining scene takes over; if there is none, an empty one is made so that an
    // active scene exists.
    if (m_active == scene) m_active = m_scenes.empty() ? nullptr : m_scenes.front().get();
    if (!m_active) {
        m_scenes.push_back(std::make_unique<Scene>("Untitled"));
        m_active = m_scenes.back().get();
    }
}

} // namespace Engine
