/*
 * Builds what a guide view shows: a shadow with holes, sprites on cells and the pointing hand.
 * Awake and Start lead into OnCreate and OnBegin, with the continue button wired in between. A
 * press or the back key goes through OnContinue to the nextStep seam, which GuideManager fills
 * with NextGuide. The seams are shared by all views and may be unset, so each use tests for them
 * first.
 */
#include "src/tutorial/GuideView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "src/board/field/FieldAssistant.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(GuideView)
LV_REGISTER_COMPONENT(GuideUIView)

GuideView::Seams& GuideView::seams() {
    // Created on the first call, so it can be filled before any view exists.
    static Seams s;
    return s;
}

// Asks the cellPosition seam first, then the board's field. With neither, the cell's own numbers
// serve as the position: cell (3, 5) gives (3, 5, 0).
Engine::Vector3 GuideView::CellPosition(Match3::int2 cell) {
    if (seams().cellPosition)
        if (auto p = seams().cellPosition(cell)) return *p;
    if (Match3::FieldAssistant* field = Match3::FieldAssistant::main()) return field->GetSlotPostion(cell);
    return {static_cast<float>(cell.x), static_cast<float>(cell.y), 0};
}

bool GuideView::Contains(const std::vector<Match3::int2>& cells, Match3::int2 cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

void GuideView::Awake() {
    OnCreate();
}

// The button is connected and the scale set before OnBegin runs. A view without a node at
// ContinuePath simply has no ContinueButton.
void GuideView::Start() {
    if (Engine::GameObject* go = gameObject()->FindChild(ContinuePath))
        if (auto* button = go->GetComponent<Engine::UI::Button>()) {
            ContinueButton = button;
            button->OnClick().AddListener({this, &GuideView::PressContinue});
        }
    scaleByScreen();
    OnBegin();
}

void GuideView::PressContinue() {
    OnContinue();
}

// Sets x and y outright instead of multiplying them, so a second call changes nothing; z is kept.
// Without the scale seam the factor is 1.
void GuideView::scaleByScreen() {
    const float s = seams().scale ? seams().scale() : 1.f;
    const Engine::Vector3 was = transform()->LocalScale();
    transform()->SetLocalScale({s, s, was.z});
}

// NextGuide calls this on the open view before it clears the guide containers.
void GuideView::guideEnd() {
    if (seams().resetCameraRank) seams().resetCameraRank();
}

// Returns true even when OnContinue did not move on, so an open view always uses up the back key.
bool GuideView::OnBack() {
    OnContinue();
    return true;
}

void GuideView::OnContinue() {
    SoundPlay::PlaySFX(ContinueSound);
    Engine::UI::Button* button = ContinueButton.Get();
    // The sound has played by now, but the guide moves on only if the continue button is visible;
    // otherwise back cannot pass a step that waits for something else. nextStep comes last because
    // it ends this view.
    if (button && button->gameObject()->ActiveInHierarchy() && seams().nextStep) seams().nextStep();
}

// Made on first use as a child of the view, so the group goes away together with it.
Engine::GameObject* GuideView::Group(Engine::Handle<Engine::GameObject>& group, const char* name) {
    if (!group) group = Engine::GameObject::Create(name, gameObject());
    return group.Get();
}

// The hole is a sprite mask and the shadow is drawn only outside it, which leaves the lit gap. The
// offset moves the hole alone.
void GuideView::CreateGuideMask(Engine::Vector3 position, Engine::Vector3 holeOffset, Engine::Vector3 holeRotation,
                                Engine::Vector3) {
    Engine::GameObject* group = Group(group_hole, "guide_mask_group");
    if (hole) {
        Engine::GameObject* go = Engine::GameObject::Create("hole", group);
        go->AddComponent<Engine::SpriteMask>()->SetSprite(hole);
        go->transform()->SetPosition(position + holeOffset);
        go->transform()->SetLocalEulerAngles(go->transform()->LocalEulerAngles() + holeRotation);
        holeObj = go;
    }
    Engine::GameObject* shadow = Engine::GameObject::Create("bg", group);
    auto* renderer = shadow->AddComponent<Engine::SpriteRenderer>();
    renderer->SetSprite(bg ? bg : UIRes::Load<Engine::Sprite>(DefaultShadow));
    renderer->SetSortingLayerName(Layer);
    // Set only with a hole; without one the shadow covers everything.
    if (hole) renderer->SetMaskInteraction(Engine::SpriteMaskInteraction::VisibleOutsideMask);
    shadow->transform()->SetLocalScale({3, 3, 1});
    bgObj = shadow;
}

// Cuts a further hole into the shadow made by CreateGuideMask. A null sprite falls back to the
// view's own hole; if that is missing too, nothing is cut.
void GuideView::CreateHole(Engine::Vector3 position, std::shared_ptr<Engine::Sprite> sprite) {
    if (!sprite) sprite = hole;
    Engine::GameObject* group = Group(group_hole, "guide_mask_group");
    if (!sprite) return;
    Engine::GameObject* go = Engine::GameObject::Create("hole", group);
    go->AddComponent<Engine::SpriteMask>()->SetSprite(sprite);
    go->transform()->SetPosition(position);
    // holeObj keeps the first hole; later ones are reachable only through the group.
    if (!holeObj) holeObj = go;
}

void GuideView::CreateGuideElement() {
    CreateGuideElement(guideSprite, positions);
}

void GuideView::CreateGuideElement(const std::shared_ptr<Engine::Sprite>& sprite, const std::vector<Match3::int2>& cells) {
    if (!sprite || cells.empty()) return;
    Engine::GameObject* group = Group(group_elements, "guide_element_group");
    for (const Match3::int2& cell : cells) {
        Engine::GameObject* go = Engine::GameObject::Create("element", group);
        auto* renderer = go->AddComponent<Engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetSortingLayerName(Layer);
        // Order 1 on the shadow's own layer, so that the elements are drawn over it.
        renderer->SetSortingOrder(1);
        go->transform()->SetPosition(CellPosition(cell));
    }
}

void GuideView::ShowHand(Engine::Vector3 position, Engine::Vector3 offset) {
    Engine::GameObject* go = Engine::InstantiateTemplate(HandPath, gameObject());
    // A template that cannot be created leaves the view without a new hand, and the guide goes on.
    if (!go) return;
    go->SetName("guide_hand");
    go->transform()->SetPosition(position + offset);
    // The hand itself draws on "Top" (GuideHand); the rest of the template on the guides' layer.
    for (Engine::Renderer* r : go->GetComponentsInChildren<Engine::Renderer>(true))
        if (r->SortingLayerName() == "Default") r->SetSortingLayerName(Layer);
    hand = go;
}

// Lights up the first of the cells the player may tap. Offset and rotation apply to the hole only;
// the hand points at the cell's own position.
void GuideView::MaskOnFirstClick(Engine::Vector3 offset, Engine::Vector3 rotation) {
    if (guideClickPos.empty()) return;
    const Engine::Vector3 at = CellPosition(guideClickPos.front());
    CreateGuideMask(at, offset, rotation);
    ShowHand(at);
}
