/*
 * Keeps the one process-wide loader behind UIRes and creates the content folder loader when it is
 * first needed. Setting null empties the slot, so the next call to Current makes a fresh default.
 */
#include "src/ui/UIRes.h"

#include "engine/core/GameObject.h"
#include "src/ui/ContentFolderLoader.h"

namespace {
std::unique_ptr<UIRes::Loader>& Slot() {
    static std::unique_ptr<UIRes::Loader> loader;
    return loader;
}
} // namespace

bool UIRes::Recycle(Engine::GameObject* copy) {
    if (!copy) return false;
    if (Current().Recycle(copy)) return true;
    // The loader did not take the copy back, so it is destroyed here; the caller must not use it
    // after either outcome.
    Engine::Object::Destroy(copy);
    return false;
}

void UIRes::SetLoader(std::unique_ptr<Loader> loader) {
    Slot() = std::move(loader);
}

UIRes::Loader& UIRes::Current() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<ContentFolderLoader>();
    return *slot;
}
