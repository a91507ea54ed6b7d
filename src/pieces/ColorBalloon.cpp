/*
 * Pops a coloured chip when a chip of the same colour is matched beside it. Initialize subscribes
 * OnChipDestroyed to the destroy announcement and OnKill removes it; the handler hits the
 * balloon's own slot, and Destroying plays the animation, sound and effect. The match rule, the
 * goal icon and the effect name all read _color, so it must be set before any of them is used.
 */
#include "src/pieces/ColorBalloon.h"

#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ContentSound.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/pieces/PieceSupport.h"
#include "src/tables/Table.h"
#include "src/ui/SpriteComponents.h"

namespace Match3 {

void ColorBalloon::DescribeFields(Engine::FieldSet<ColorBalloon>& f) {
    f.Property("color", &ColorBalloon::color, &ColorBalloon::SetColor);
}

void ColorBalloon::Initialize() {
    IChip::Initialize();
    if (Engine::GameObject* icon = gameObject()->FindChild("Icon"))
        if (auto* paint = icon->GetComponent<SetSpriteColor>()) paint->SetColor(_color, true);
    // Removing first prevents a double subscription, which would hit the slot twice for one chip.
    Project::onSlotContentPrepareToDestroy.Remove({this, &ColorBalloon::OnChipDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &ColorBalloon::OnChipDestroyed});
}

void ColorBalloon::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &ColorBalloon::OnChipDestroyed});
    IChip::OnKill();
}

void ColorBalloon::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    Repaint(this, PieceInput::ChipColor(this, s, PieceInput::ColorParameter(info, "color")));
}

void ColorBalloon::OnSetup(Slot*) { Repaint(this, _color); }

// The balloon's own colour is appended; the colour passed in is ignored.
std::string ColorBalloon::GetGoalIconName(const std::string& goalIconName, ItemColor) {
    return goalIconName + PieceFx::ColorName(_color);
}

void ColorBalloon::OnChipDestroyed(ISlotContent* content) {
    if (!content || content == this || destroying()) return;
    Slot* own = slot.Get();
    // A caged balloon takes no hits from its neighbours.
    if (!own || own->cage()) return;
    NeighbourRule rule;
    rule.sameColor = _color;
    if (!Neighbours::Counts(Neighbours::Describe(content), own->position, rule)) return;
    own->HitAndScore(HitReason::Unknown, nullptr);
}

Engine::Routine ColorBalloon::Destroying() {
    if (ContentAnimator* a = animator.Get()) a->Play("LayerDown");
    if (ContentSound* s = sound.Get()) s->Play(kEffectRow);
    // A missing row or effect name skips only this effect; animation and sound have already been
    // started.
    if (const auto* row = Table::EffectAndSound.Get(kEffectRow); row && row->effectName)
        PieceFx::Show(*row->effectName + PieceFx::ColorName(_color), 2.0f, slot.Get());
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::ColorBalloon)
