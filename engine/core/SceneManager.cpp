/*
 * A static front for the current Runtime, which holds the builders, scenes and pending loads;
 * nothing is stored here. A runtime must therefore exist before any call. Loads are only queued,
 * while unloading happens at once.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"

namespace Engine {

void SceneManager::RegisterScene(std::string name, Builder builder) {
    // Registering a name again replaces its builder.
    Runtime::Get().SceneBuilders()[std::move(name)] = std::move(builder);
}

bool SceneManager::HasScene(std::string_view name) {
    auto& b = Runtime::Get().SceneBuilders();
    // The map's transparent comparator allows a lookup by string_view without building a string.
    return b.find(name) != b.end();
}

Scene* SceneManager::GetActiveScene() { return Runtime::Get().ActiveScene(); }

bool SceneManager::SetActiveScene(Scene* scene) {
    // Compares addresses without following the pointer, so null, the persistent scene or a scene
    // already gone just gives false.
    for (const auto& s : Runtime::Get().Scenes())
        if (s.get() == scene) {
            Runtime::Get().SetActiveScene(scene);
            return true;
        }
    return false;
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    // Additive loads can repeat a name; the earliest in the list wins.
    for (const auto& s : Runtime::Get().Scenes())
        if (s->Name() == name) return s.get();
    return nullptr;
}

int SceneManager::SceneCount() { return static_cast<int>(Runtime::Get().Scenes().size()); }

Scene* SceneManager::PersistentScene() { return Runtime::Get().PersistentScene(); }

void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    // Zero wait frames, and the returned operation is dropped, so an unknown name shows only in
    // the log.
    Runtime::Get().QueueSceneLoad(std::string(name), mode, 0);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    // Null when the name has no builder.
    return Runtime::Get().QueueSceneLoad(std::string(name), mode, kAsyncLoadFrames);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
    auto op = std::make_shared<AsyncOperation>();
    // Unloads before returning, so the operation is already complete, also when no scene had that
    // name.
    if (Scene* s = GetSceneByName(name)) Runtime::Get().UnloadScene(s);
    op->Complete();
    return op;
}

int SceneManager::AddSceneLoadedListener(std::function<void(Scene*, LoadSceneMode)> listener) {
    return Runtime::Get().AddSceneLoadedListener(std::move(listener));
}

void SceneManager::RemoveSceneLoadedListener(int id) { Runtime::Get().RemoveSceneLoadedListener(id); }

} // namespace Engine
