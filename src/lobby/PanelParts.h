#pragma once
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "src/ui/UIRes.h"

// Finding the named parts of a panel: a missing part is reported with the panel's name and the path,
// and the panel goes on without it.
namespace PanelParts {

template <class T> T* Find(Engine::GameObject* root, const std::string& path, const char* owner) {
    Engine::GameObject* go = root ? root->FindChild(path) : nullptr;
    T* found = go ? go->GetComponent<T>() : nullptr;
    if (!found) Engine::Log::Error(std::string(owner) + ": no part \"" + path + "\"");
    return found;
}

inline Engine::GameObject* FindObject(Engine::GameObject* root, const std::string& path, const char* owner) {
    Engine::GameObject* go = root ? root->FindChild(path) : nullptr;
    if (!go) Engine::Log::Error(std::string(owner) + ": no part \"" + path + "\"");
    return go;
}

// The sprite at `path`; none (and an error line) when it is missing, so the picture shows empty.
inline std::shared_ptr<Engine::Sprite> SpriteAt(const std::string& path) {
    auto sprite = UIRes::Load<Engine::Sprite>(path);
    if (!sprite) Engine::Log::Error("sprite not found! path:" + path);
    return sprite;
}

} // namespace PanelParts
