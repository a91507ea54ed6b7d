#pragma once
#include "engine/core/Component.h"
#include "engine/templates/FieldsFwd.h"
#include "engine/ui/RaycastFilter.h"

namespace Engine::UI {

// Fades and gates a whole UI subtree: its alpha multiplies every graphic below, `Interactable` false
// disables the widgets below, and `BlocksRaycasts` false lets hits pass through the subtree. With
// `IgnoreParentGroups` the groups above it no longer count.
class CanvasGroup : public Component, public ICanvasRaycastFilter {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float a);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool on) { m_interactable = on; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool on) { m_blocksRaycasts = on; }
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool on) { m_ignoreParentGroups = on; }

    bool IsRaycastLocationValid(Vector2 screenPoint, Camera* eventCamera) override {
        return m_blocksRaycasts;
    }

    // Whether the groups above `go` (and on it) allow interaction.
    static bool AllowsInteraction(const GameObject* go);

    static void DescribeFields(FieldSet<CanvasGroup>& f);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace Engine::UI
