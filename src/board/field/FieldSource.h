#pragma once
#include <functional>
#include <string>

namespace Engine {
class GameObject;
}

namespace Match3 {

// Where the field builder and the cell background take their objects from: the resource layer,
// unless a test or tool installs its own.
struct FieldSource {
    // A live copy of the template at the path, or null; `cache`: a pooled copy may be handed out.
    std::function<Engine::GameObject*(const std::string& path, bool cache)> load;
    // Hands a copy back.
    std::function<void(Engine::GameObject*)> recycle;

    static Engine::GameObject* Load(const std::string& path, bool cache);
    static void Recycle(Engine::GameObject* object);
    // Replaces the source; an empty one restores the resource layer.
    static void Set(FieldSource source);
};

// Puts an object and everything under it on an object layer.
void SetLayerRecursively(Engine::GameObject* object, int layer);

} // namespace Match3
