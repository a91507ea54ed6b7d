/*
 * Runs a component's lifecycle, using flags so that Awake, Start and OnDestroy happen at most once
 * and OnEnable and OnDisable alternate. Each of these hooks goes through Guard. Enabling and
 * disabling also keep the runtime's list and the component's routines in step, and destruction
 * passes through the same disable path before OnDestroy.
 */
#include "engine/core/Component.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/routine/Coroutine.h"
#include "engine/routine/RoutineScheduler.h"

namespace Engine {
namespace {
// A hook that throws is reported and the frame goes on with the next component.
template <class F>
void Guard(Component* c, const char* hook, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Exception(std::string(hook) + " of '" + c->Name() + "': " + e.what());
    } catch (...) {
        Log::Exception(std::string(hook) + " of '" + c->Name() + "': unknown exception");
    }
}
// Name returns a reference, so a component without an object needs a string that outlives the
// call.
const std::string kNoName;
} // namespace

Component::Component() = default;
Component::~Component() = default;

Transform* Component::transform() const { return m_gameObject ? m_gameObject->transform() : nullptr; }

const std::string& Component::Name() const { return m_gameObject ? m_gameObject->Name() : kNoName; }

// Reaching the base body proves there is no override, and the phase's bit records it for
// internal_LacksHook: 1 for Update, 2 for LateUpdate, 4 for FixedUpdate.
void Component::Update() { m_missingHooks |= 1u << PhaseUpdate; }
void Component::LateUpdate() { m_missingHooks |= 1u << PhaseLateUpdate; }
void Component::FixedUpdate() { m_missingHooks |= 1u << PhaseFixedUpdate; }

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) return;
    m_enabled = enabled;
    // The new setting is kept in any case, but hooks run only for an awoken component on an active
    // object that is not being destroyed.
    if (!m_gameObject || !m_gameObject->ActiveInHierarchy() || !m_awoken || m_destroyCalled) return;
    internal_SetActiveAndEnabled(enabled);
}

void Component::internal_RunAwake() {
    if (m_awoken) return;
    // Set before the hook, so a call that comes back here from inside Awake does not run it twice.
    m_awoken = true;
    Guard(this, "Awake", [this] { Awake(); });
}

void Component::internal_RunStart() {
    if (m_started) return;
    m_started = true;
    Guard(this, "Start", [this] { Start(); });
}

void Component::internal_SetActiveAndEnabled(bool on) {
    if (m_activeAndEnabled == on) return;
    Runtime* rt = Runtime::Current();
    // Changed before the hooks run, so an OnEnable that disables its own component gets a matching
    // OnDisable.
    m_activeAndEnabled = on;
    if (on) {
        if (rt) rt->RegisterEnabled(this);
        Guard(this, "OnEnable", [this] { OnEnable(); });
    } else {
        if (rt) {
            rt->UnregisterEnabled(this);
            rt->Routines().StopAll(this);
        }
        Guard(this, "OnDisable", [this] { OnDisable(); });
    }
}

void Component::internal_RunDestroy() {
    if (m_destroyCalled) return;
    // Must come before m_destroyCalled is set, and gives OnDisable before OnDestroy if the
    // component was active.
    internal_SetActiveAndEnabled(false);
    m_destroyCalled = true;
    // Catches routines that OnDisable started after the first StopAll.
    if (Runtime* rt = Runtime::Current()) rt->Routines().StopAll(this);
    if (m_awoken) Guard(this, "OnDestroy", [this] { OnDestroy(); });
}

void Component::RequestDestroy() {
    // The object's own transform can't go alone, since other code reaches it through the
    // GameObject.
    if (dynamic_cast<Transform*>(this) && m_gameObject && m_gameObject->transform() == this) {
        Log::Error("Can't destroy Transform component of '" + Name() + "'. Destroy the GameObject instead.");
        return;
    }
    m_destroyPending = true;
    // With a runtime the destruction is queued; without one there is no queue, so the component is
    // freed before this call returns.
    if (Runtime* rt = Runtime::Current())
        rt->QueueDestroy(this);
    else
        DestroyNow();
}

void Component::DestroyNow() {
    if (!m_gameObject) return;
    m_destroyPending = true;
    internal_RunDestroy();
    // Frees this component; nothing may touch `this` afterwards.
    auto owned = m_gameObject->internal_RemoveComponent(this);
}

Coroutine Component::StartCoroutine(Routine routine) {
    Runtime* rt = Runtime::Current();
    if (!rt) {
        Log::Error("StartCoroutine without a runtime");
        return {};
    }
    return rt->Routines().Start(this, std::move(routine));
}

void Component::StopCoroutine(const Coroutine& routine) { routine.Stop(); }

void Component::StopAllCoroutines() {
    if (Runtime* rt = Runtime::Current()) rt->Routines().StopAll(this);
}

} // namespace Engine
