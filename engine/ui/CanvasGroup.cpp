/*
 * Limits a group's alpha to 0 to 1 and decides whether a widget may be used by climbing its
 * parents until a group forbids it or ignores those above.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace Engine::UI {

void CanvasGroup::SetAlpha(float a) {
    m_alpha = std::clamp(a, 0.0f, 1.0f);
}

bool CanvasGroup::AllowsInteraction(const GameObject* go) {
    for (; go; go = go->Parent()) {
        bool stop = false;
        for (CanvasGroup* g : go->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            if (!g->Interactable()) return false;
            if (g->IgnoreParentGroups()) stop = true;
        }
        if (stop) break;
    }
    return true;
}

} // namespace Engine::UI
