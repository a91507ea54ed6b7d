/*
 * Forwards panel loads to Res: LoadObject books its copy, so Recycle can return it, while
 * LoadAsset goes uncounted and gives null where LoadObject would raise.
 */
#include "src/assets/ResUILoader.h"

#include "engine/core/GameObject.h"
#include "src/assets/Res.h"

namespace Framework::Asset {

Engine::GameObject* ResUILoader::LoadObject(const std::string& path) {
    return Res::LoadResource<Engine::GameObject>(path);
}

bool ResUILoader::Recycle(Engine::GameObject* copy) { return Res::Recycle(Engine::Handle<Engine::Object>(copy)); }

std::shared_ptr<void> ResUILoader::LoadAsset(std::type_index type, const std::string& path) {
    return Res::internal_LoadReferenced(type, path);
}

} // namespace Framework::Asset
