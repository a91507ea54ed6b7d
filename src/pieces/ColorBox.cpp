/*
 * Keeps a coloured crate in step with its layers and lets chips destroyed beside it damage it.
 * Initialize subscribes to the board-wide event for content about to be destroyed;
 * OnContentDestroyed filters those calls and hits the crate's own slot. OnChangeLayer answers a
 * layer change with animation, sound, effect and drawing, and Destroying reuses it with layer 0.
 * SetColor only stores the colour, so Paint has to follow before the sprites show it.
 */
#include "src/pieces/ColorBox.h"

#include <exception>

#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ContentSound.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/pieces/BombFx.h"
#include "src/pieces/PieceSupport.h"
#include "src/tables/Table.h"
#include "src/ui/SpriteComponents.h"

namespace Match3 {

void ColorBox::DescribeFields(Engine::FieldSet<ColorBox>& f) {
    f.Field("layerObjects", &ColorBox::layerObjects);
    f.Field("layer", &ColorBox::m_layer);
    f.Property("color", &ColorBox::color, &ColorBox::SetColor);
}

void ColorBox::Initialize() {
    IBlock::Initialize();
    if (Engine::GameObject* icon = gameObject()->FindChild("Icon/RealIcon"))
        if (auto* r = icon->GetComponent<Engine::SpriteRenderer>()) IconRenderer = r;
    Paint();
    // Removing first keeps a repeated Initialize from subscribing twice, which would cost two
    // layers for one chip.
    Project::onSlotContentPrepareToDestroy.Remove({this, &ColorBox::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &ColorBox::OnContentDestroyed});
}

void ColorBox::OnKill() {
    // The event holds a pointer to this crate, so it must be dropped before the piece goes.
    Project::onSlotContentPrepareToDestroy.Remove({this, &ColorBox::OnContentDestroyed});
    IBlock::OnKill();
}

void ColorBox::Paint() {
    // Every colour-setting part under the crate: its icon and each layer drawing.
    for (SetSpriteColor* paint : gameObject()->GetComponentsInChildren<SetSpriteColor>(true))
        paint->SetColor(m_color, true);
}

void ColorBox::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    m_layer = PieceInput::Layer(this, s, PieceInput::IntParameter(info, "layer", 1), Drawings());
    m_color = PieceInput::ChipColor(this, s, PieceInput::ColorParameter(info, "color"));
    Paint();
    ShowLayer(m_layer);
}

void ColorBox::OnSetup(Slot*) { ShowLayer(m_layer); }

std::vector<bool> ColorBox::Shown() const {
    std::vector<bool> shown;
    for (const auto& o : layerObjects) shown.push_back(o && o->ActiveSelf());
    return shown;
}

// With three drawings, layer 2 shows only index 1. Layer 0, or one above the count, hides them
// all.
void ColorBox::ShowLayer(int layer) {
    for (size_t i = 0; i < layerObjects.size(); ++i)
        if (Engine::GameObject* o = layerObjects[i].Get()) o->SetActive(static_cast<int>(i) + 1 == layer);
}

int ColorBox::Hit(HitReason reason, ILiveContent*, bool ancestor) {
    return IBlock::Hit(reason, nullptr, ancestor);
}

std::string ColorBox::GetGoalIconName(const std::string& goalIconName, ItemColor) {
    return goalIconName + PieceFx::ColorName(m_color);
}

void ColorBox::OnContentDestroyed(ISlotContent* content) {
    // The crate's own destruction is announced by the same event, hence the check against itself.
    if (!content || content == this || destroying()) return;
    Slot* own = slot.Get();
    if (!own || own->cage()) return;
    NeighbourRule rule;
    rule.ignoreStones = false;
    rule.sameColor = m_color;
    if (!Neighbours::Counts(Neighbours::Describe(content), own->position, rule)) return;
    // There is no once-per-move flag here, so each matching chip announced gives its own hit.
    own->HitAndScore(HitReason::Unknown, nullptr);
}

std::string ColorBox::EffectName(const std::string& breakEffect, ItemColor color, int layer) {
    if (layer == 0) return breakEffect + PieceFx::ColorName(color);
    if (layer == 1) return breakEffect + PieceFx::ColorName(color) + "2";
    return {};
}

void ColorBox::OnChangeLayer(int newLayer) {
    if (ContentAnimator* a = animator.Get()) a->Play("LayerDown");
    Slot* own = slot.Get();
    // Going from 3 to 2 layers plays only the animation and swaps the drawing. This test also
    // keeps the empty name of EffectName from reaching Show.
    if (own && own->block() == this && (newLayer == 0 || newLayer == 1)) {
        if (ContentSound* s = sound.Get()) s->Play(newLayer == 0 ? kBreakRow : kLayerSoundRow);
        const auto* row = ::Table::Inited ? ::Table::EffectAndSound.Get(kBreakRow) : nullptr;
        if (row && row->effectName) PieceFx::Show(EffectName(*row->effectName, m_color, newLayer), kEffectSeconds, own);
    }
    // Uses the argument, not m_layer, so Destroying can clear every drawing by passing 0.
    ShowLayer(newLayer);
}

Engine::Routine ColorBox::Destroying() {
    try {
        OnChangeLayer(0);
    } catch (const std::exception& e) {
        // A failed effect is logged and the routine still finishes, so it cannot break off the
        // destruction.
        BombFx::LogStepError(e);
    }
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::ColorBox)
