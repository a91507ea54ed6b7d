#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "src/ui/UIRes.h"

namespace Engine {
class GameObject;
}

// The loader the framework starts with: object templates and assets read from the content folder
// ("<root>/Prefab/UI/UITest.json"), through the engine's template asset source. Copies handed back
// are parked inactive under a persistent pool object and handed out again, newest first, before a
// new copy of the same path is made, as the asset layer's cache does.
class ContentFolderLoader : public UIRes::Loader {
public:
    // `root` is the folder resource paths start in; it becomes the engine's asset source.
    explicit ContentFolderLoader(std::string root);
    // Reads through the engine's asset source as it is; when that is still the engine's default over the
    // content folder, it is moved to the folder's "bundles", where resource paths start.
    ContentFolderLoader();
    ~ContentFolderLoader() override;

    Engine::GameObject* LoadObject(const std::string& path) override;
    bool Recycle(Engine::GameObject* copy) override;
    std::shared_ptr<void> LoadAsset(std::type_index type, const std::string& path) override;

    int ParkedCount(const std::string& path) const;

private:
    Engine::GameObject* Pool();

    Engine::Handle<Engine::GameObject> m_pool;
    // Every copy this loader made, with the path it came from.
    std::map<const Engine::GameObject*, std::pair<Engine::Handle<Engine::GameObject>, std::string>> m_made;
    std::map<std::string, std::vector<Engine::Handle<Engine::GameObject>>> m_parked;
};
