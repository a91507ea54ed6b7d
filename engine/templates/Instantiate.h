#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;
class Scene;
class Template;

// Makes objects from templates and copies of live objects. The whole tree is built inactive, fields
// are filled and references resolved, and only then is it placed and activated, so every Awake and
// OnEnable sees a complete tree (and an inactive template root wakes when first activated). The copy's
// root is named "<name>(Clone)". Problems are logged and the rest is built, except that a template that
// includes itself, nests templates or objects too deep (TemplateLimits) or would make more objects than
// TemplateLimits::NodeBudget() is refused before anything is made (null).
GameObject* Instantiate(const Template& t, GameObject* parent = nullptr, bool worldPositionStays = false);
// Clones a live object with its components (those registered with the component registry) and
// children; references inside the cloned tree point into the copy. Without a parent the copy keeps
// the original's world position and rotation.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr,
                        bool worldPositionStays = false);
// Loads the template at a resource path through the asset source and instantiates it (null when missing).
GameObject* InstantiateTemplate(std::string_view path, GameObject* parent = nullptr);

// Fills `scene` from a template: the root's children when it is a scene template, else the root itself
// (names as written, no "(Clone)"); nothing when the template is refused as above.
void InstantiateScene(const Template& t, Scene& scene);
// Registers a scene with SceneManager that is built from the template at `templatePath`.
void RegisterTemplateScene(std::string sceneName, std::string templatePath);

// Problems reported by the last instantiation on this thread (they are logged as errors too).
const std::vector<std::string>& LastInstantiateErrors();

} // namespace Engine
