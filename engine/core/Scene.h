#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Engine {

class GameObject;

// A loaded scene: a name and the root objects it owns.
class Scene : public Object {
public:
    explicit Scene(std::string name, int buildIndex = -1);
    ~Scene() override;

    const std::string& Name() const { return m_name; }
    int BuildIndex() const { return m_buildIndex; }
    bool IsLoaded() const { return m_loaded; }
    std::vector<GameObject*> GetRootGameObjects() const;
    int RootCount() const { return static_cast<int>(m_roots.size()); }

    // Runtime side.
    GameObject* internal_AddRoot(std::unique_ptr<GameObject> go, int index = -1);
    std::unique_ptr<GameObject> internal_ReleaseRoot(GameObject* go);
    int internal_RootIndex(const GameObject* go) const;
    void internal_MoveRoot(GameObject* go, int index);
    // Runs OnDisable/OnDestroy for every object and frees them.
    void internal_DestroyAll();
    void internal_SetLoaded(bool loaded) { m_loaded = loaded; }

protected:
    void RequestDestroy() override;
    void DestroyNow() override;

private:
    std::string m_name;
    int m_buildIndex;
    bool m_loaded = true;
    std::vector<std::unique_ptr<GameObject>> m_roots;
};

} // namespace Engine
