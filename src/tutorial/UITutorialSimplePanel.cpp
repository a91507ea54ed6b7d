#include "src/tutorial/UITutorialSimplePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "src/tutorial/TutorialLogic.h"

LV_REGISTER_COMPONENT(UITutorialSimplePanel)

void UITutorialSimplePanel::Install() {
    Tavrin::Scripts::GameUI::Panel::StartPanelTutorial::completeStep = [](int step) {
        if (TutorialLogic* logic = TutorialLogic::Inst()) logic->CompleteStep(step);
    };
}

void UITutorialSimplePanel::OnAwake() {
    for (const char* part : {"Hole/MaskTop", "Hole/MaskBottom", "Hole/MaskLeft", "Hole/MaskRight"}) {
        Engine::GameObject* go = gameObject()->FindChild(part);
        if (auto* b = go ? go->GetComponent<Engine::UI::Button>() : nullptr)
            b->OnClick().AddListener({this, &UITutorialSimplePanel::PressMask});
    }
    ClearOverlay();
}

void UITutorialSimplePanel::ClearOverlay() {
    // No clear rectangle: the whole screen is dark.
    if (auto* h = hole.Get()) h->SetSizeDelta({0, 0});
    if (auto* d = dialog.Get()) d->gameObject()->SetActive(false);
    if (auto* a = arrow.Get()) a->gameObject()->SetActive(false);
}

Engine::Vector3 UITutorialSimplePanel::Local(Engine::Vector3 world) const {
    return transform()->InverseTransformPoint(world);
}

void UITutorialSimplePanel::HighlightRect(Engine::Vector3 centre, Engine::Vector2 size) {
    auto* h = hole.Get();
    if (!h) return;
    h->SetPosition(centre);
    h->SetSizeDelta(size);
}

void UITutorialSimplePanel::ShowDialog(const std::string& text, Engine::Vector3 offset) {
    auto* d = dialog.Get();
    if (!d) return;
    d->gameObject()->SetActive(true);
    if (auto* t = dialogText.Get()) t->SetText(text);
    const Engine::Vector3 at = hole ? hole->LocalPosition() : Engine::Vector3{0, 0, 0};
    d->SetLocalPosition(at + offset + Engine::Vector3{0, hole ? hole->SizeDelta().y / 2 + d->SizeDelta().y / 2 : 0, 0});
}

void UITutorialSimplePanel::PointArrow(const std::string& direction, Engine::GameObject* target, Engine::Vector3 offset) {
    auto* a = arrow.Get();
    if (!a || !target) return;
    a->gameObject()->SetActive(true);
    // The picture points up; other directions turn it.
    const float turn = direction == "down" ? 180.f : direction == "left" ? 90.f : direction == "right" ? -90.f : 0.f;
    a->SetLocalEulerAngles({0, 0, turn});
    a->SetLocalPosition(Local(target->transform()->Position()) + offset);
}
