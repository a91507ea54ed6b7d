/*
 * Routes the loading and returning of board objects through one process-wide source. Its two
 * callbacks are tested separately, so each falls back to the resource layer on its own when it is
 * not set.
 */
#include "src/board/field/FieldSource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "src/assets/Res.h"

namespace Match3 {
namespace {

// Built on first use, so a caller running during static initialisation still finds a constructed
// source.
FieldSource& Current() {
    static FieldSource source;
    return source;
}

} // namespace

Engine::GameObject* FieldSource::Load(const std::string& path, bool cache) {
    if (Current().load) return Current().load(path, cache);
    return Framework::Asset::Res::LoadResource<Engine::GameObject>(path, cache);
}

void FieldSource::Recycle(Engine::GameObject* object) {
    if (!object) return;
    if (Current().recycle)
        Current().recycle(object);
    else
        Framework::Asset::Res::Recycle(Engine::Handle<Engine::Object>(object));
}

void FieldSource::Set(FieldSource source) {
    Current() = std::move(source);
}

void SetLayerRecursively(Engine::GameObject* object, int layer) {
    if (!object) return;
    object->SetLayer(layer);
    for (const auto& child : object->Children())
        SetLayerRecursively(child.get(), layer);
}

} // namespace Match3
