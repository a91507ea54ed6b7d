/*
 * Gives a directional bomb its horizontal or vertical look and matches its blast sides to it.
 * Setup and OnSetup both go through ChooseLook, which picks the orientation, and ShowLook, which
 * applies it to the sides, icon and child objects together. The effect shown on destruction then
 * follows the side flags.
 */
#include "src/pieces/HorVCrossGrayBomb.h"

#include "engine/anim/TrailRenderer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/BoardHooks.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/pieces/BombFx.h"
#include "src/rules/LevelHelper.h"

namespace Match3 {

namespace {
constexpr float kFireSeconds = 2.5f;
} // namespace

void HorVCrossGrayBomb::Initialize() {
    CrossGrayBomb::Initialize();
    // The optional name stays empty when no effect is authored, and a repeated Initialize cannot
    // keep an old one.
    destroyCompleteEffectName.reset();
    if (!destroyCompleteEffect.empty()) destroyCompleteEffectName = destroyCompleteEffect;
    // Applies the look held so far; ChooseLook replaces it when the piece is set up.
    ShowLook(m_look);
}

void HorVCrossGrayBomb::Reset() {
    CrossGrayBomb::Reset();
    // The direction of a level record belongs to that record; a pooled rocket starts open again.
    Direction = 0;
}

void HorVCrossGrayBomb::Setup(Slot* target, const SlotContent* content) {
    // The base setup runs first, so the look chosen afterwards is the last to set the sides.
    CrossGrayBomb::Setup(target, content);
    ChooseLook();
}

void HorVCrossGrayBomb::OnSetup(Slot* /*slot*/) { ChooseLook(); }

void HorVCrossGrayBomb::ChooseLook() {
    const LevelDesign* design = BoardHooks::Get().design();
    // Without a level design both directions get an even chance, 0.5.
    const float probability = design ? design->rocketHorizontalProbability : 0.5f;
    const int levelChoice = LevelHelper::Inst()->rocketDirection;
    // Takes the piece's own Direction, the level's choice and the probability together; the random
    // draw is passed as a function, so none is made unless Orientation calls it.
    ShowLook(BombPlans::Orientation(Direction, levelChoice, [] { return Engine::Random::Value(); }, probability));
}

void HorVCrossGrayBomb::ShowLook(BombPlans::RocketLook chosen) {
    m_look = chosen;
    SetSides(BombPlans::Directions(chosen));
    const bool horizontal = chosen == BombPlans::RocketLook::Horizontal;
    const size_t index = horizontal ? 0 : 1;
    // A missing sprite keeps the old icon, while the sides and the two child objects still switch.
    if (index < icons.size() && icons[index])
        if (Engine::GameObject* icon = gameObject()->FindChild("Icon/RealIcon"))
            if (auto* renderer = icon->GetComponent<Engine::SpriteRenderer>()) renderer->SetSprite(icons[index]);
    if (Engine::GameObject* h = HGameObject.Get()) h->SetActive(horizontal);
    if (Engine::GameObject* v = VGameObject.Get()) v->SetActive(!horizontal);
}

void HorVCrossGrayBomb::PlayDestroyCompleteEffect(Slot* target) {
    // Reads the side flag set through ShowLook, so the effect agrees with the blast.
    const int row = left ? kHorizontalEffectRow : kVerticalEffectRow;
    if (Engine::GameObject* fx = BombFx::ShowRow(row, kFireSeconds, target))
        for (Engine::TrailRenderer* trail : fx->GetComponentsInChildren<Engine::TrailRenderer>(true)) trail->Clear();
    BombFx::PlayRowSound(kHorizontalEffectRow);
}

void HorVCrossGrayBomb::sortingLayer(int y) { BombFx::SortRenderers(gameObject(), y, 130); }

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::HorVCrossGrayBomb)
