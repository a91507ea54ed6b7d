/*
 * Shows the level number over the board and leads home. OnAwake translates the authored texts and
 * binds the button, SetData fills in the number at each opening, and OnHome closes the overlay and
 * hands the scene name to LoadScene.
 */
#include "src/level_ui/UIGameLevel.h"

#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "src/tables/LanguageTool.h"

LV_REGISTER_COMPONENT(UIGameLevel)

using Framework::Tables::LanguageTool;

void UIGameLevel::OnAwake() {
    for (Engine::UI::Text* text : gameObject()->GetComponentsInChildren<Engine::UI::Text>(true)) {
        const std::string& authored = text->GetText();
        // A lone "@" is left as it is, since it names no id; "@level_n" looks up "level_n".
        if (authored.size() > 1 && authored.front() == '@')
            text->SetText(LanguageTool::Get(authored.substr(1)));
    }
    if (auto* b = homeButton.Get()) b->OnClick().AddListener({this, &UIGameLevel::OnHome});
}

void UIGameLevel::SetData(const UIArgs& args) {
    m_level = 0;
    // Accepts the number as int or int64_t; no argument or another type leaves 0.
    if (!args.empty()) {
        if (const auto* v = std::any_cast<int>(&args.front()))
            m_level = *v;
        else if (const auto* v64 = std::any_cast<int64_t>(&args.front()))
            m_level = static_cast<int>(*v64);
    }
    m_leaving = false;
    std::string text = LanguageTool::Get("level_n");
    // A translation without "{0}" is shown unchanged.
    if (const auto at = text.find("{0}"); at != std::string::npos)
        text.replace(at, 3, std::to_string(m_level));
    if (auto* t = levelText.Get()) t->SetText(text);
}

void UIGameLevel::OnHome() {
    // A second press, or Escape after the button, is ignored until SetData clears the flag.
    if (m_leaving) return;
    m_leaving = true;
    Close(false);
    if (LoadScene)
        LoadScene("HomeScene");
    else
        Engine::Log::Warning("UIGameLevel: no scene loader, staying in the level");
}
