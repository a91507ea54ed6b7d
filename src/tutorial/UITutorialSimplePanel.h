#pragma once
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/level_ui/start/StartPanelTutorial.h"
#include "src/ui/BaseUI.h"

// The simple tutorial overlay: the screen darkened around one clear rectangle, a dialog text and a
// pointing arrow. A tap on the dark part closes it; taps inside the rectangle reach what lies below.
class UITutorialSimplePanel : public BaseUI, public Tavrin::Scripts::GameUI::Panel::ITutorialOverlay {
public:
    static constexpr const char* Path = "Prefab/Tutorial/UITutorialSimplePanel";

    Engine::Handle<Engine::UI::RectTransform> hole;
    Engine::Handle<Engine::UI::RectTransform> dialog;
    Engine::Handle<Engine::UI::Text> dialogText;
    Engine::Handle<Engine::UI::RectTransform> arrow;

    void OnAwake() override;
    void ClearOverlay() override;
    void HighlightRect(Engine::Vector3 centre, Engine::Vector2 size) override;
    void ShowDialog(const std::string& text, Engine::Vector3 offset) override;
    void PointArrow(const std::string& direction, Engine::GameObject* target, Engine::Vector3 offset) override;

    // The start panel's introductions complete their tutorial step through the tutorial logic.
    static void Install();

    LV_FIELDS_DERIVED(UITutorialSimplePanel, BaseUI, hole, dialog, dialogText, arrow)

private:
    void PressMask() { Close(false); }
    // A world point as a position in the overlay's own plane.
    Engine::Vector3 Local(Engine::Vector3 world) const;
};
