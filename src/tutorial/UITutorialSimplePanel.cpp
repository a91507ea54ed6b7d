/*
 * Shows a highlight, a dialog and an arrow where the opener asks, and links the start panel's
 * steps to the tutorial logic. Clear dims the full-screen mask, and Place makes it clear again
 * once a highlight is up. Pictures are placed by world position, holes in the canvas plane through
 * CanvasPoint. Call Clear before a new set-up: showing one shape neither hides the other nor
 * closes an earlier hole.
 */
#include "src/tutorial/UITutorialSimplePanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/tutorial/TutorialLogic.h"

LV_REGISTER_COMPONENT(UITutorialSimplePanel)

void UITutorialSimplePanel::Install() {
    // The logic is looked up at each call, not at installation; a step completed while Inst gives
    // none is dropped.
    Tavrin::Scripts::GameUI::Panel::StartPanelTutorial::completeStep = [](int step) {
        if (TutorialLogic* logic = TutorialLogic::Inst()) logic->CompleteStep(step);
    };
}

void UITutorialSimplePanel::OnAwake() {
    HasBgMask = false;
    CanCloseByBgMask = false;
    if (!_holeCanvasGroup) _holeCanvasGroup = gameObject()->GetComponent<HoleCanvasGroup>();
    if (auto* mask = continueBtn.Get()) mask->OnClick().AddListener({this, &UITutorialSimplePanel::PressMask});
    Clear();
}

void UITutorialSimplePanel::PressMask() {
    Close(false);
}

void UITutorialSimplePanel::Clear() {
    for (Engine::Component* part :
         std::initializer_list<Engine::Component*>{_dialogComponent.Get(), _arrow1.Get(), _rect.Get(), _circle.Get()})
        if (part) part->gameObject()->SetActive(false);
    // A reused overlay must not keep the last opener's hole open.
    if (auto* holes = _holeCanvasGroup.Get()) holes->ClearAll();
    DimWhole(true);
}

// Changes the alpha alone, so the image keeps its colour when the dimming returns.
void UITutorialSimplePanel::DimWhole(bool on) {
    Engine::UI::Button* mask = continueBtn.Get();
    auto* image = mask ? mask->GetComponent<Engine::UI::Image>() : nullptr;
    if (!image) return;
    Engine::Color c = image->Color();
    // The mask stays a tap target when clear.
    c.a = on ? 0.69f : 0.f;
    image->SetColor(c);
}

Engine::Vector2 UITutorialSimplePanel::CanvasPoint(Engine::Vector3 world) const {
    Engine::UI::RectTransform* plane = _holeCanvasGroup ? _holeCanvasGroup->CanvasPlane() : nullptr;
    const Engine::Vector3 local = plane ? plane->InverseTransformPoint(world) : world;
    return {local.x, local.y};
}

// part must not be null; both callers check. The depth is flattened last, since setting the world
// position would bring the target's depth back.
void UITutorialSimplePanel::Place(Engine::UI::RectTransform* part, Engine::Vector3 world, Engine::Vector2 size) {
    part->gameObject()->SetActive(true);
    part->SetSizeDelta(size);
    part->SetPosition(world);
    Engine::Vector3 local = part->LocalPosition();
    local.z = 0;
    part->SetLocalPosition(local);
    DimWhole(false);
}

void UITutorialSimplePanel::ShowRect(Engine::Vector3 centre, float w, float h, bool canThrough) {
    auto* r = _rect.Get();
    if (!r) return;
    // A target of 100 by 40 gets a frame of 126 by 66 and a hole of 100 by 40. Without canThrough
    // no hole is opened here.
    Place(r, centre, {w + 26, h + 26});
    if (canThrough)
        if (auto* holes = _holeCanvasGroup.Get()) {
            const Engine::Vector2 at = CanvasPoint(centre);
            holes->setRect(Engine::Rect(at.x, at.y, w, h));
        }
}

void UITutorialSimplePanel::ShowCircle(Engine::Vector3 centre, float w, float h, bool canThrough) {
    auto* c = _circle.Get();
    if (!c) return;
    Place(c, centre, {w + 80, h + 80});
    if (canThrough)
        if (auto* holes = _holeCanvasGroup.Get()) {
            const Engine::Vector2 at = CanvasPoint(centre);
            // Half the longer side: 120 by 80 gives a radius of 60.
            holes->setCircle({at.x, at.y, std::max(w, h) / 2});
        }
}

void UITutorialSimplePanel::ShowDialog(Engine::Vector3 offset, const std::string& text) {
    auto* d = _dialogComponent.Get();
    if (!d) return;
    d->gameObject()->SetActive(true);
    d->SetLocalPosition(offset);
    if (auto* t = dialogText.Get()) t->SetText(text);
}

void UITutorialSimplePanel::ShowArrow(Engine::GameObject* node, Engine::Vector3 offset, const std::string& direction) {
    auto* a = _arrow1.Get();
    if (!a || !node) return;
    a->SetLocalEulerAngles({0, 0, 0});
    a->gameObject()->SetActive(true);
    a->SetPosition(node->transform()->Position());
    // The offset counts in the parent's local units, so it is added after the world position has
    // been read back as a local one.
    const Engine::Vector3 at = a->LocalPosition();
    a->SetLocalPosition({at.x + offset.x, at.y + offset.y, at.z + offset.z});
    const float turn = direction == "up" ? -90.f : direction == "down" ? 90.f : direction == "right" ? 180.f : 0.f;
    a->SetLocalEulerAngles({0, 0, turn});
}
