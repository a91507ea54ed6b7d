#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/level_ui/start/StartPanelTutorial.h"
#include "src/tutorial/HoleCanvasGroup.h"
#include "src/ui/BaseUI.h"

// The lobby's and panels' tutorial overlay: one highlight rectangle or circle with the screen dimmed
// around it, a dialog and one arrow. A tap outside the holes lands on the mask and closes the panel;
// a tap inside a hole reaches what lies below, and the opener (which set the hole) closes the panel.
class UITutorialSimplePanel : public BaseUI, public Tavrin::Scripts::GameUI::Panel::ITutorialOverlay {
public:
    static constexpr const char* Path = "Prefab/Tutorial/UITutorialSimplePanel";

    Engine::Handle<HoleCanvasGroup> _holeCanvasGroup;
    Engine::Handle<Engine::UI::RectTransform> _dialogComponent;
    Engine::Handle<Engine::UI::Text> dialogText;
    Engine::Handle<Engine::UI::Button> continueBtn;
    Engine::Handle<Engine::UI::RectTransform> _rect;
    Engine::Handle<Engine::UI::RectTransform> _circle;
    Engine::Handle<Engine::UI::RectTransform> _arrow1;

    // Centre as a world point; w and h in canvas units. With `canThrough` the shape is a hole for taps.
    void ShowRect(Engine::Vector3 centre, float w, float h, bool canThrough);
    void ShowCircle(Engine::Vector3 centre, float w, float h, bool canThrough);
    void ShowDialog(Engine::Vector3 offset, const std::string& text);
    // Arrow 1 at the node plus the offset, turned to point `direction` ("up", "down", "right"; any other
    // word leaves it pointing left).
    void ShowArrow(Engine::GameObject* node, Engine::Vector3 offset, const std::string& direction);
    // Hides the dialog, the arrow, the rectangle and the circle and closes every hole.
    void Clear();

    // What the start panel, the lobby and the rooms ask of the overlay.
    void ClearOverlay() override { Clear(); }
    void HighlightRect(Engine::Vector3 centre, Engine::Vector2 size) override {
        ShowRect(centre, size.x, size.y, true);
    }
    void ShowDialog(const std::string& text, Engine::Vector3 offset) override { ShowDialog(offset, text); }
    void PointArrow(const std::string& direction, Engine::GameObject* target, Engine::Vector3 offset) override {
        ShowArrow(target, offset, direction);
    }

    void OnAwake() override;

    // The start panel's introductions complete their tutorial step through the tutorial logic.
    static void Install();

    LV_FIELDS_DERIVED(UITutorialSimplePanel, BaseUI, _dialogComponent, dialogText, continueBtn, _rect, _circle, _arrow1)

private:
    void PressMask();
    void Place(Engine::UI::RectTransform* part, Engine::Vector3 world, Engine::Vector2 size);
    // The dimming of the whole mask shows only while no highlight carries its own.
    void DimWhole(bool on);
    Engine::Vector2 CanvasPoint(Engine::Vector3 world) const;
};
