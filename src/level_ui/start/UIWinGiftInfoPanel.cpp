/*
 * Connects the close and start buttons to the same handler when the panel wakes, so either one
 * closes it. A button that cannot be found is logged by its path, and the other is still
 * connected.
 */
#include "src/level_ui/start/UIWinGiftInfoPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(UIWinGiftInfoPanel)

void UIWinGiftInfoPanel::OnAwake() {
    for (const char* path : {"root/Bg/CloseButton", "root/Bg/StartButton"}) {
        Engine::GameObject* go = gameObject()->FindChild(path);
        auto* button = go ? go->GetComponent<Engine::UI::Button>() : nullptr;
        if (button)
            button->OnClick().AddListener({this, &UIWinGiftInfoPanel::PressClose});
        else
            Engine::Log::Error(std::string("UIWinGiftInfoPanel: no button \"") + path + "\"");
    }
}
