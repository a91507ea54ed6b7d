/*
 * Turns pointer and selection events into a visual state and shows it on the target graphic. The
 * handlers record a flag and then call EvaluateAndTransitionToSelectionState, which derives the
 * state from the flags and passes it to DoStateTransition. The state itself is not stored, so it
 * can't drift from the flags or from the canvas groups. Enabling and disabling apply their look at
 * once, while later changes may fade.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

namespace Engine::UI {

void Selectable::SetInteractable(bool on) {
    if (on == m_interactable) return;
    m_interactable = on;
    EvaluateAndTransitionToSelectionState();
}

bool Selectable::IsInteractable() const {
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

Image* Selectable::GetImage() const {
    return dynamic_cast<Image*>(m_targetGraphic.Get());
}

// The order of the tests is the priority. A widget that is both selected and hovered reports
// Selected, and one that is pressed stays Pressed after the pointer slides off, until the release
// clears the flag.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (m_pointerDown) return SelectionState::Pressed;
    if (m_hasSelection) return SelectionState::Selected;
    if (m_pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

bool Selectable::IsPressed() const {
    return IsActiveAndEnabled() && IsInteractable() && m_pointerDown;
}

void Selectable::Awake() {
    // A widget without an explicit target shows its state on its own graphic.
    if (!m_targetGraphic) m_targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    DoStateTransition(CurrentSelectionState(), true);
}

void Selectable::OnDisable() {
    m_pointerDown = m_pointerInside = m_hasSelection = false;
    // Normal is passed directly because CurrentSelectionState would answer Disabled for an
    // inactive widget.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::EvaluateAndTransitionToSelectionState() {
    // While inactive the flags still change but nothing is drawn; OnEnable shows the resulting
    // state later.
    if (!IsActiveAndEnabled()) return;
    DoStateTransition(CurrentSelectionState(), false);
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    Graphic* g = m_targetGraphic.Get();
    if (!g) return;
    if (m_transition == Transition::ColorTint) {
        Engine::Color c = m_colors.normalColor;
        switch (state) {
        case SelectionState::Highlighted:
            c = m_colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = m_colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = m_colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = m_colors.disabledColor;
            break;
        default:
            break;
        }
        // The multiplier scales alpha too: with 2, the default disabled colour (0.78, 0.78, 0.78,
        // 0.5) becomes (1.56, 1.56, 1.56, 1).
        float k = m_colors.colorMultiplier;
        g->CrossFadeColor({c.r * k, c.g * k, c.b * k, c.a * k}, instant ? 0 : m_colors.fadeDuration, true,
                          true);
    } else if (m_transition == Transition::SpriteSwap) {
        if (Image* img = GetImage()) {
            // Stays null for Normal and for a state with no sprite assigned, which clears the
            // override so the image goes back to its own sprite.
            std::shared_ptr<Sprite> s;
            switch (state) {
            case SelectionState::Highlighted:
                s = m_spriteState.highlightedSprite;
                break;
            case SelectionState::Pressed:
                s = m_spriteState.pressedSprite;
                break;
            case SelectionState::Selected:
                s = m_spriteState.selectedSprite;
                break;
            case SelectionState::Disabled:
                s = m_spriteState.disabledSprite;
                break;
            default:
                break;
            }
            img->SetOverrideSprite(s);
        }
    }
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    m_pointerDown = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    // Must match the button test in OnPointerDown, otherwise releasing another button would end a
    // left press.
    if (e.button != InputButton::Left) return;
    m_pointerDown = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    m_pointerInside = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnPointerExit(PointerEventData&) {
    m_pointerInside = false;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnSelect(PointerEventData*) {
    m_hasSelection = true;
    EvaluateAndTransitionToSelectionState();
}

void Selectable::OnDeselect(PointerEventData*) {
    m_hasSelection = false;
    EvaluateAndTransitionToSelectionState();
}

} // namespace Engine::UI
