/*
 * Keeps the pane's two sprites in step with its layer count and plays the animation and sound of
 * each loss. Both setup routes and OnChangeLayer draw through ShowLayer, which tolerates missing
 * renderers and short sprite lists.
 */
#include "src/pieces/Glass.h"

#include <algorithm>

#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ContentSound.h"
#include "src/board/Slot.h"
#include "src/pieces/OverlaySupport.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void Glass::DescribeFields(Engine::FieldSet<Glass>& f) {
    f.Field("sprites", &Glass::sprites);
    f.Field("glasses", &Glass::glasses);
    f.Field("renderer", &Glass::renderer);
    f.Field("glass", &Glass::glass);
    f.Field("layer", &Glass::m_layer);
}

void Glass::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    // The pane draws sprite `layer` - 1: a layer outside 1 .. 3 would draw none.
    m_layer = PieceInput::Layer(this, s, PieceInput::IntParameter(info, "layer", 1), kLayers);
    ShowLayer(m_layer);
}

void Glass::OnSetup(Slot*) {
    // Without a level record the pane starts at one layer, whatever the object held before.
    m_layer = 1;
    ShowLayer(m_layer);
}

void Glass::ShowLayer(int value) {
    // Layer 3 gives index 2 and layer 1 gives index 0. The max keeps layer 0 at index 0 too;
    // without it, -1 would wrap to a huge size_t.
    const size_t index = static_cast<size_t>(std::max(value, 1) - 1);
    if (Engine::SpriteRenderer* r = renderer.Get(); r && index < sprites.size()) r->SetSprite(sprites[index]);
    if (Engine::SpriteRenderer* g = glass.Get(); g && index < glasses.size()) g->SetSprite(glasses[index]);
}

void Glass::OnChangeLayer(int newLayer) {
    if (ContentAnimator* a = animator.Get()) a->Play("LayerDown");
    if (ContentSound* s = sound.Get()) s->Play("LayerDown");
    // Draws the layer passed in; m_layer is not written here.
    ShowLayer(newLayer);
}

Engine::Routine Glass::Destroying() {
    if (ContentSound* s = sound.Get()) s->Play("Destroying");
    co_await PieceFx::PlayOneCycle(animator.Get(), "Destroying");
}

bool Glass::IsCompatibleWithGoal(ILevelGoal* goal) { return goal && Overlays::isCollectionGoalOf(goal, this); }

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Glass)
