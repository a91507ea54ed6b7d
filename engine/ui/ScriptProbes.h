#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/templates/FieldSet.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Engine::UI {

// Small behaviours for the engine's own end-to-end scenes (scripted and window runs of fixture
// templates), where no game code is loaded.

// Switches a text between two values each time the button on its object is clicked.
class ClickTogglesText : public Component {
public:
    Handle<Text> target;
    std::string onText = "on";
    std::string offText = "off";
    LV_FIELDS(ClickTogglesText, target, onText, offText)

    void Awake() override;
    void OnDestroy() override;

private:
    void Clicked();
    Handle<Button> m_button;
};

// Activates its target once the object has been active for the given (scaled game) seconds.
class ActivateAfter : public Component {
public:
    Handle<GameObject> target;
    float seconds = 1;
    LV_FIELDS(ActivateAfter, target, seconds)

    void Update() override;

private:
    float m_elapsed = 0;
    bool m_done = false;
};

// Logs "Back key pressed" each time the back key (Escape) goes down.
class BackKeyLogger : public Component {
public:
    static void DescribeFields(FieldSet<BackKeyLogger>&) {}
    void Update() override;
};

} // namespace Engine::UI
