#pragma once
#include <memory>
#include <string>
#include <typeindex>

namespace Engine {
class GameObject;
}

// The one door through which the application framework obtains objects and assets by resource
// path ("Prefab/Framework/DefaultTipMessage", "Audio/Sound/button_normal"). The framework sits below
// the asset layer, so the asset layer plugs its loader in here at start-up; until it does, templates
// and assets are read from the content folder (see ContentFolderLoader).
class UIRes {
public:
    // What the asset layer supplies.
    class Loader {
    public:
        virtual ~Loader() = default;
        // A live copy of the object template at the path, at the root of the active scene, or null.
        virtual Engine::GameObject* LoadObject(const std::string& path) = 0;
        // Hands a copy back; false when the loader did not make it (it is then destroyed).
        virtual bool Recycle(Engine::GameObject* copy) = 0;
        // A shared asset (sprite, clip, ...) of the type at the path, or null.
        virtual std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path) = 0;
    };

    static Engine::GameObject* LoadObject(const std::string& path) { return Current().LoadObject(path); }
    static bool Recycle(Engine::GameObject* copy);
    template <class T> static std::shared_ptr<T> Load(const std::string& path) {
        return std::static_pointer_cast<T>(Current().LoadAsset(std::type_index(typeid(T)), path));
    }

    // Replaces the loader (the asset layer at start-up; tests with fakes). Null goes back to the default.
    static void SetLoader(std::unique_ptr<Loader> loader);
    static Loader& Current();
};
