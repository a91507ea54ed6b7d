#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"

namespace Engine {

class GameObject;
class Scene;
class RoutineScheduler;

// An engine subsystem that lives as long as the runtime and steps once per frame, after the
// components' Update and before the routines (tweens, animators, audio). Services are created on
// first use and stepped in creation order, so runs stay reproducible.
class RuntimeService {
public:
    virtual ~RuntimeService() = default;
    virtual void FrameUpdate() {}
};

// The engine's frame loop and the owner of every scene, object and routine. One runtime exists at
// a time; the app creates it at start-up and tests create one per case. Step runs one frame:
// scene activation, Start, FixedUpdate (accumulated), Update, services, routines, LateUpdate, render,
// end-of-frame routines, then the deferred destructions.
class Runtime {
public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Get();
    static Runtime* Current();

    // One frame of `unscaledDelta` seconds; `realtime` is the clock since start-up (virtual when headless).
    void Step(double unscaledDelta, double realtime);
    // Convenience for headless runs and tests: n frames of dt each on the virtual clock.
    void StepFrames(int frames, double dt = 1.0 / 60.0);
    double VirtualRealtime() const { return m_virtualRealtime; }

    // The renderer hooks in here; it runs between LateUpdate and the end-of-frame routines.
    void SetRenderCallback(std::function<void()> render) { m_render = std::move(render); }

    // Platform notices, delivered to every active and enabled component.
    void NotifyPause(bool paused);
    void NotifyFocus(bool focused);
    void NotifyQuit();
    bool IsQuitting() const { return m_quitting; }
    // Runs after the components have had a pause (true), resume (false) or quit notice; the app
    // flushes the preference store here.
    enum class Notice { Pause, Resume, Quit };
    void SetAfterNotice(std::function<void(Notice)> hook) { m_afterNotice = std::move(hook); }
    // Set by the quit notice or by game code; the driver ends the loop after the frame.
    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

    RoutineScheduler& Routines() { return *m_routines; }
    // The service of type T, created on first use; it ends with the runtime, after the scenes.
    template <class T>
    T& Service();
    template <class T>
    T* FindService() const;
    int FixedStepsLastFrame() const { return m_fixedStepsLastFrame; }

    // Scene side, reached through SceneManager.
    Scene* ActiveScene() const { return m_active; }
    Scene* PersistentScene() const { return m_persistent.get(); }
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return m_scenes; }
    std::map<std::string, SceneManager::Builder, std::less<>>& SceneBuilders() { return m_builders; }
    std::shared_ptr<AsyncOperation> QueueSceneLoad(std::string name, LoadSceneMode mode, int frames);
    void SetActiveScene(Scene* scene) { m_active = scene; }
    int AddSceneLoadedListener(std::function<void(Scene*, LoadSceneMode)> l);
    void RemoveSceneLoadedListener(int id) { m_sceneLoaded.erase(id); }
    void UnloadScene(Scene* scene);

    // Component side, reached from Component and GameObject.
    void RegisterEnabled(Component* c);
    void UnregisterEnabled(Component* c);
    void QueueDestroy(Object* o);
    void MarkPhaseMissing(Component* c, Component::Phase p);

private:
    struct PendingLoad {
        std::string name;
        LoadSceneMode mode;
        int framesLeft;
        std::shared_ptr<AsyncOperation> op;
    };
    void ProcessSceneLoads();
    void ActivateScene(PendingLoad& load);
    void RunStarts();
    void StepServices();
    void RunPhase(Component::Phase p);
    void Compact(Component::Phase p);
    void ProcessDestroys();
    template <class F>
    void ForEachEnabled(F&& f);

    std::vector<std::unique_ptr<Scene>> m_scenes;
    std::unique_ptr<Scene> m_persistent;
    Scene* m_active = nullptr;
    std::map<std::string, SceneManager::Builder, std::less<>> m_builders;
    std::vector<PendingLoad> m_loads;
    std::map<int, std::function<void(Scene*, LoadSceneMode)>> m_sceneLoaded;
    int m_nextListener = 1;

    std::vector<Component*> m_phase[Component::PhaseCount];
    bool m_phaseDirty[Component::PhaseCount] = {};
    std::vector<Component*> m_enabled;
    bool m_enabledDirty = false;
    std::vector<Handle<Component>> m_startQueue;
    std::vector<Handle<Object>> m_destroyQueue;

    std::unique_ptr<RoutineScheduler> m_routines;
    std::vector<std::pair<const std::type_info*, std::unique_ptr<RuntimeService>>> m_services;
    std::function<void()> m_render;
    std::function<void(Notice)> m_afterNotice;
    double m_fixedAccumulator = 0;
    double m_virtualRealtime = 0;
    int m_fixedStepsLastFrame = 0;
    bool m_quitting = false;
    bool m_quitRequested = false;
    Runtime* m_previous = nullptr;
};

template <class T>
T* Runtime::FindService() const {
    for (const auto& [type, service] : m_services)
        if (*type == typeid(T)) return static_cast<T*>(service.get());
    return nullptr;
}

template <class T>
T& Runtime::Service() {
    static_assert(std::is_base_of_v<RuntimeService, T>);
    if (T* found = FindService<T>()) return *found;
    auto made = std::make_unique<T>();
    T* raw = made.get();
    m_services.emplace_back(&typeid(T), std::move(made));
    return *raw;
}

} // namespace Engine
