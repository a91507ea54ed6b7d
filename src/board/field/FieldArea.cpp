/*
 * Finds the rectangle reserved for the board and publishes its place and size through static
 * fields, so the last instance to call UpdateParameters sets the values for everyone. Awake must
 * run first, since it fills `rect` and sets `Init`.
 */
#include "src/board/field/FieldArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Match3 {
namespace {

FieldArea* FindIn(Engine::Scene* scene) {
    if (!scene) return nullptr;
    for (Engine::GameObject* root : scene->GetRootGameObjects())
        if (auto* area = root->GetComponentInChildren<FieldArea>(true)) return area;
    return nullptr;
}

} // namespace

FieldArea* FieldArea::main() {
    if (FieldArea* set = s_main.Get()) return set;
    FieldArea* found = FindIn(Engine::SceneManager::GetActiveScene());
    if (!found) found = FindIn(Engine::SceneManager::PersistentScene());
    // A failed search stores null, so the next call searches again.
    s_main = found;
    return found;
}

void FieldArea::Awake() {
    rect = dynamic_cast<Engine::UI::RectTransform*>(transform());
    // The rectangle is a placeholder authored to be seen in the editor, not in play.
    if (auto* image = GetComponent<Engine::UI::Image>()) image->SetEnabled(false);
    Init = true;
}

void FieldArea::UpdateParameters() {
    Engine::UI::RectTransform* r = rect.Get();
    if (!r || !Init) return;
    position = r->AnchoredPosition();
    Engine::UI::RectTransform* parent = r->ParentRect();
    // Without a parent rectangle the screen size is zero, and the values still count as valid.
    screen_size = parent ? parent->Size() : Engine::Vector2{};
    size = r->Size();
    Valid = true;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::FieldArea)
