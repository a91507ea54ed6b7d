/*
 * Shows the child matching the language when the component starts: CHN gets "Text_CN", any other
 * language gets "Text_EN", and a missing child is skipped.
 */
#include "src/lobby/LoadingComponent.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/tables/LanguageTool.h"

LV_REGISTER_COMPONENT(LoadingComponent)

void LoadingComponent::Start() {
    using Framework::Tables::LanguageTool;
    const bool chinese = LanguageTool::GetLangType() == LanguageTool::LangType::CHN;
    if (Engine::GameObject* cn = gameObject()->FindChild("Text_CN")) cn->SetActive(chinese);
    if (Engine::GameObject* en = gameObject()->FindChild("Text_EN")) en->SetActive(!chinese);
}
