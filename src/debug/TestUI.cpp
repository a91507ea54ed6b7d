/*
 * Hooks the button at root/btn to a handler that closes the panel under the same path it is shown
 * with; if the button is missing, nothing is hooked.
 */
#include "src/debug/TestUI.h"

#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/ui/UIManager.h"

LV_REGISTER_COMPONENT(TestUI)

void TestUI::OnAwake() {
    if (Engine::Transform* t = transform()->Find("root/btn"))
        btn = t->gameObject()->GetComponent<Engine::UI::Button>();
    if (auto* b = btn.Get()) b->OnClick().AddListener({this, &TestUI::OnClick});
}

void TestUI::OnClick() {
    if (UIManager* ui = UIManager::Inst()) ui->CloseUI(Path);
}
