#pragma once
#include <functional>

namespace Engine {

class GameObject;

// Visits every object that is active in the hierarchy, in every loaded scene and the persistent
// scene, depth first in sibling order (the order things are drawn in). Returning false from `visit`
// skips that object's children.
void ForEachActiveObject(const std::function<bool(GameObject*)>& visit);

// Same, for one subtree.
void ForEachActiveObject(GameObject* root, const std::function<bool(GameObject*)>& visit);

} // namespace Engine
