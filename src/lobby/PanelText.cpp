/*
 * Looks texts up by id through LanguageTool, for a whole tree of labels or for one at a time.
 */
#include "src/lobby/PanelText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "src/tables/LanguageTool.h"

using Framework::Tables::LanguageTool;

void PanelText::Localise(Engine::GameObject* root) {
    if (!root) return;
    for (Engine::UI::Text* text : root->GetComponentsInChildren<Engine::UI::Text>(true)) {
        const std::string& authored = text->GetText();
        // "@Title" is looked up as "Title"; a lone "@" carries no id and stays as authored.
        if (authored.size() > 1 && authored.front() == '@')
            text->SetText(LanguageTool::Get(authored.substr(1)));
    }
}

void PanelText::Set(Engine::UI::Text* text, const std::string& id) {
    if (text) text->SetText(LanguageTool::Get(id));
}

std::string PanelText::Get(const std::string& id) {
    return LanguageTool::Get(id);
}

std::string PanelText::Format(const std::string& id, const std::string& arg) {
    std::string out = LanguageTool::Get(id);
    // Only the first "{0}" is replaced; a text without one comes back unchanged and arg is
    // dropped.
    if (const auto at = out.find("{0}"); at != std::string::npos) out.replace(at, 3, arg);
    return out;
}
