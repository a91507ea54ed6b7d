#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/SmallObjectPool.h"
#include "engine/routine/Coroutine.h"
#include "engine/routine/Routine.h"

namespace Engine {

class GameObject;
class Transform;

// Base of all behaviour attached to a GameObject. The runtime calls the hooks in this order:
// Awake (inside AddComponent / instantiation, once the object is active), OnEnable, Start (before
// the first FixedUpdate/Update), then FixedUpdate, Update and LateUpdate every frame, OnDisable when
// disabled or deactivated, OnDestroy at destruction. Overrides must not call the base versions of
// the per-frame hooks: the base versions tell the runtime that a class has no such hook.
class Component : public Object {
public:
    Component();
    ~Component() override;

    // Components of one size are pooled together (see SmallObjectPool).
    static void* operator new(std::size_t size) { return SmallObjectPool::Allocate(size); }
    static void operator delete(void* p, std::size_t size) { SmallObjectPool::Free(p, size); }

    GameObject* GetGameObject() const { return m_gameObject; }
    GameObject* gameObject() const { return m_gameObject; }
    Transform* transform() const;
    const std::string& Name() const;

    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_activeAndEnabled; }
    bool HasStarted() const { return m_started; }

    template <class T>
    T* GetComponent() const;

    // Routines hosted by this component end when it is disabled, deactivated or destroyed.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(const Coroutine& routine);
    void StopAllCoroutines();

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}

    // Runtime side.
    enum Phase { PhaseUpdate = 0, PhaseLateUpdate = 1, PhaseFixedUpdate = 2, PhaseCount = 3 };
    bool internal_Awoken() const { return m_awoken; }
    void internal_Attach(GameObject* owner) { m_gameObject = owner; }
    void internal_RunAwake();
    void internal_RunStart();
    void internal_SetActiveAndEnabled(bool on);
    void internal_RunDestroy();
    bool internal_LacksHook(Phase p) const { return (m_missingHooks >> p) & 1u; }
    int& internal_PhaseSlot(Phase p) { return m_phaseSlot[p]; }
    int& internal_EnabledSlot() { return m_enabledSlot; }
    bool internal_DestroyCalled() const { return m_destroyCalled; }

protected:
    void RequestDestroy() override;
    void DestroyNow() override;

private:
    GameObject* m_gameObject = nullptr;
    bool m_enabled = true;
    bool m_activeAndEnabled = false;
    bool m_awoken = false;
    bool m_started = false;
    bool m_destroyCalled = false;
    unsigned m_missingHooks = 0;
    int m_phaseSlot[PhaseCount] = {-1, -1, -1};
    int m_enabledSlot = -1;
};

} // namespace Engine

// GameObject completes Component::GetComponent.
#include "engine/core/GameObject.h"
