#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace Engine {

class Scene;

enum class LoadSceneMode { Single, Additive };

// Named scenes: a builder per name fills a fresh scene with its objects (from a template or code).
// Loads replace every non-persistent scene; the asynchronous form reports progress over a few
// frames and activates the new scene at the start of a frame.
class SceneManager {
public:
    using Builder = std::function<void(Scene&)>;

    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    static Scene* GetActiveScene();
    static bool SetActiveScene(Scene* scene);
    static Scene* GetSceneByName(std::string_view name);
    static int SceneCount();
    // The scene that holds the objects kept across loads.
    static Scene* PersistentScene();

    // Switch at the start of the next frame.
    static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    // Called after a scene has been built and made active; returns an id for removal.
    static int AddSceneLoadedListener(std::function<void(Scene*, LoadSceneMode)> listener);
    static void RemoveSceneLoadedListener(int id);

    // Frames an asynchronous load spends before activation (progress rises to 0.9 meanwhile).
    static constexpr int kAsyncLoadFrames = 3;
};

} // namespace Engine
