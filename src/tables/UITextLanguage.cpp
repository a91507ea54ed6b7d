/*
 * Replaces a widget's text with its translation, looked up by key through LanguageTool.
 */
#include "src/tables/UITextLanguage.h"

#include "src/tables/LanguageTool.h"

namespace Framework::Tables {

void UITextLanguage::Refresh() {
    if (!text && findTextOnObject) text = findTextOnObject();
    if (text) {
        std::string authored = text->GetText();
        // "@12" stores "12", which outlives the marker that SetText overwrites.
        if (!authored.empty() && authored.front() == '@') langKey = authored.substr(1);
    }
    if (!langKey.empty() && text) text->SetText(LanguageTool::Get(langKey));
}

} // namespace Framework::Tables
