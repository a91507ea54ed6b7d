/*
 * Connects the debug canvas's button to its panel. Start finds both by child name, then either
 * hooks Toggle to the button or switches both off. The debug switch is read once, in Start, so it
 * must be settled before then and a later change has no effect here.
 */
#include "src/debug/DebugUiController.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "src/app/GameConfig.h"

LV_REGISTER_COMPONENT(DebugUiController)

void DebugUiController::Start() {
    Engine::Transform* root = transform();
    Engine::Transform* button = root->Find("openDebugButton");
    Engine::Transform* panel = root->Find("DebugPanel");
    if (!button || !panel) Engine::Log::Warning("Debug canvas: openDebugButton or DebugPanel is missing");
    ShowButton = Engine::Handle<Engine::UI::Button>(
        button ? button->gameObject()->GetComponent<Engine::UI::Button>() : nullptr);
    debugView = Engine::Handle<Engine::GameObject>(panel ? panel->gameObject() : nullptr);
    const GameConfig* config = GameConfig::TryInst();
    if (config && config->DebugEnable) {
        if (auto* b = ShowButton.Get()) b->OnClick().AddListener({this, &DebugUiController::Toggle});
        // Leaves the button and panel in whatever state the template gave them.
        return;
    }
    if (auto* view = debugView.Get()) view->SetActive(false);
    if (button) button->gameObject()->SetActive(false);
}

void DebugUiController::Toggle() {
    Engine::GameObject* view = debugView.Get();
    if (!view) return;
    // The panel's own active flag is the state, so a click still flips it correctly after other
    // code has shown or hidden the panel.
    const bool showNow = !view->ActiveSelf();
    view->SetActive(showNow);
    if (auto* b = ShowButton.Get())
        if (Engine::Transform* t = b->transform()->Find("Text"))
            if (auto* text = t->gameObject()->GetComponent<Engine::UI::Text>())
                text->SetText(showNow ? "Hide" : "Debug");
}
