#include "src/level_ui/UILevelMenu.h"

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/rules/SessionAssistant.h"

LV_REGISTER_COMPONENT(UILevelMenu)

void UILevelMenu::Start() {
    if (Match3::SessionAssistant* assistant = Match3::SessionAssistant::main())
        assistant->Initialize();
    else
        Engine::Log::Error("UILevelMenu: the level scene holds no session assistant");
}
