/*
 * Holds the settings and the input flags from which a widget's look is worked out. Derived widgets
 * extend the handlers and call the base versions so that the flags stay right. DoStateTransition
 * is the single point where a state becomes visible, and a subclass can replace it. The setters
 * for transition, target and colours store their value without redrawing, so a change appears at
 * the next transition.
 */
#pragma once
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/templates/FieldsFwd.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

class Graphic;
class Image;

// Base of the interactive widgets: the interactable switch (also gated by canvas groups above) and the
// visual state (normal, highlighted, pressed, selected, disabled) shown on a target graphic by tint or
// sprite swap. Pointer handlers are virtual so widgets built on these can add to them.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    // The base DoStateTransition acts on ColorTint and SpriteSwap; the other two leave the graphic
    // untouched.
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    struct ColorBlock {
        Engine::Color normalColor{1, 1, 1, 1};
        Engine::Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Engine::Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Engine::Color selectedColor{0.96f, 0.96f, 0.96f, 1};
        Engine::Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
        // Applied to all four channels of the chosen colour, alpha included.
        float colorMultiplier = 1;
        // Used for changes while the widget is active; instant transitions pass 0 instead.
        float fadeDuration = 0.1f;
        static void DescribeFields(FieldSet<ColorBlock>& f);
    };
    // Has no normal sprite because the Normal state removes the override.
    struct SpriteState {
        std::shared_ptr<Sprite> highlightedSprite, pressedSprite, selectedSprite, disabledSprite;
        static void DescribeFields(FieldSet<SpriteState>& f);
    };

    // The widget's own switch alone. Use IsInteractable to learn whether input should be accepted
    // now.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool on);
    // Interactable, active, and allowed by every canvas group above.
    bool IsInteractable() const;
    Transition GetTransition() const { return m_transition; }
    void SetTransition(Transition t) { m_transition = t; }
    Graphic* TargetGraphic() const { return m_targetGraphic.Get(); }
    // The former graphic keeps whatever tint or override sprite it last received.
    void SetTargetGraphic(Graphic* g) { m_targetGraphic = g; }
    Image* GetImage() const;
    const ColorBlock& Colors() const { return m_colors; }
    void SetColors(const ColorBlock& c) { m_colors = c; }
    const struct SpriteState& GetSpriteState() const { return m_spriteState; }
    void SetSpriteState(const struct SpriteState& s) { m_spriteState = s; }

    SelectionState CurrentSelectionState() const;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect(PointerEventData* e) override;
    void OnDeselect(PointerEventData* e) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    static void DescribeFields(FieldSet<Selectable>& f);

protected:
    bool IsPressed() const;
    bool IsPointerInside() const { return m_pointerInside; }
    // Called from OnEnable, OnDisable and the evaluate step, so an override must cope with instant
    // being true and with a missing target.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransitionToSelectionState();

private:
    bool m_interactable = true;
    Transition m_transition = Transition::ColorTint;
    Handle<Graphic> m_targetGraphic;
    ColorBlock m_colors;
    struct SpriteState m_spriteState;
    // These three flags are independent and can be true together; CurrentSelectionState ranks them
    // and OnDisable clears them.
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_hasSelection = false;
};

} // namespace Engine::UI
