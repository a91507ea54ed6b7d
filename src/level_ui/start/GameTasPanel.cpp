/*
 * Wires up the panel once, when it wakes: three texts get their strings from the language table by
 * key, then two buttons are connected to the same close handler. Children are found by path below
 * the panel's own object. A path that leads nowhere is logged and skipped, so the remaining texts
 * and buttons are still set up.
 */
#include "src/level_ui/start/GameTasPanel.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "src/tables/LanguageTool.h"

LV_REGISTER_COMPONENT(GameTasPanel)

void GameTasPanel::OnAwake() {
    const std::pair<const char*, const char*> texts[] = {
        {"root/MoreLiveText", "new_levels"}, {"root/SoonText", "coming_soon"}, {"root/ContinueButton/Text", "continue"}};
    for (const auto& [path, key] : texts) {
        Engine::GameObject* go = gameObject()->FindChild(path);
        // A missing child and a child without the component both end as a null pointer here, so
        // one branch reports either case.
        if (auto* text = go ? go->GetComponent<Engine::UI::Text>() : nullptr)
            text->SetText(Framework::Tables::LanguageTool::Get(key));
        else
            Engine::Log::Error(std::string("GameTasPanel: no text \"") + path + "\"");
    }
    for (const char* path : {"root/CloseButton", "root/ContinueButton"}) {
        Engine::GameObject* go = gameObject()->FindChild(path);
        if (auto* button = go ? go->GetComponent<Engine::UI::Button>() : nullptr)
            button->OnClick().AddListener({this, &GameTasPanel::PressClose});
        else
            Engine::Log::Error(std::string("GameTasPanel: no button \"") + path + "\"");
    }
}
