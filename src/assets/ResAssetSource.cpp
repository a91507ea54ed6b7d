/*
 * Looks an asset up through Res first and falls back to the built-in folder whenever that gives
 * null, which includes the time before Init.
 */
#include "src/assets/ResAssetSource.h"

#include "engine/io/Paths.h"
#include "src/assets/Res.h"

namespace Framework::Asset {

ResAssetSource::ResAssetSource() : m_builtin(Engine::Paths::BuiltinFolder()) {}

std::shared_ptr<void> ResAssetSource::Load(std::type_index type, std::string_view path) {
    if (std::shared_ptr<void> found = Res::internal_LoadReferenced(type, std::string(path))) return found;
    return m_builtin.Load(type, path);
}

} // namespace Framework::Asset
