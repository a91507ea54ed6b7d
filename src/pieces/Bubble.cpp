/*
 * Takes layers off a slot modifier in answer to a global announcement rather than to hits on its
 * slot. Initialize subscribes OnContentDestroyed to Project's destroy event; that handler keeps
 * only plain chips and bombs at the bubble's own position and passes the hit to the base class.
 * OnChangeLayer and Destroying then show the result. OnKill ends the subscription that Initialize
 * made.
 */
#include "src/pieces/Bubble.h"

#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/IBlock.h"
#include "src/board/IChip.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/pieces/OverlaySupport.h"
#include "src/pieces/PieceSupport.h"
#include "src/pieces/SimpleChip.h"

namespace Match3 {

namespace {

// The paper crate's element: a bubble over one shows the crate's layer effects.
constexpr int kBoxElement = 5;

// A bomb counts only when it is an IChip too; an IBomb of another kind leaves the bubble alone.
bool PlainChipOrBomb(ISlotContent* content) {
    return dynamic_cast<SimpleChip*>(content) || (dynamic_cast<IChip*>(content) && dynamic_cast<IBomb*>(content));
}

} // namespace

void Bubble::DescribeFields(Engine::FieldSet<Bubble>& f) {
    f.Field("layer", &Bubble::m_layer);
    f.Field("layerObjects", &Bubble::layerObjects);
}

void Bubble::Initialize() {
    ISlotModifier::Initialize();
    // The scale is read once only, because Destroying sets it to zero and a later reading could
    // store that zero.
    if (!m_captured && transform()) {
        m_captured = true;
        m_templateScale = transform()->LocalScale();
    }
    // Removing first leaves one subscription when Initialize runs again; two would charge two
    // layers for one chip.
    Project::onSlotContentPrepareToDestroy.Remove({this, &Bubble::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &Bubble::OnContentDestroyed});
}

void Bubble::Reset() {
    ISlotModifier::Reset();
    // A popped bubble shrank to nothing; the next take from the pool starts at its own size.
    if (m_captured && transform()) transform()->SetLocalScale(m_templateScale);
}

void Bubble::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &Bubble::OnContentDestroyed});
    ISlotModifier::OnKill();
}

void Bubble::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    m_layer = PieceInput::Layer(this, s, PieceInput::IntParameter(info, "layer", 1), GetLayerCount());
    // Drawings count from zero: layer 3 shows index 2, layer 1 shows index 0.
    Overlays::ShowOnly(layerObjects, m_layer - 1);
}

void Bubble::OnSetup(Slot*) {
    m_layer = 1;
    Overlays::ShowOnly(layerObjects, 0);
}

void Bubble::OnContentDestroyed(ISlotContent* content) {
    if (!content || content == this || destroying() || willbeDestroyed) return;
    // Without a slot (one in flight) there is no cell to watch.
    Slot* own = slot.Get();
    // Replace is left out, so swapping a chip for another content costs no layer.
    if (!own || content->hitReason == HitReason::Replace || !PlainChipOrBomb(content)) return;
    const Slot* at = content->slot.Get();
    if (!at || at->position != own->position) return;
    // The base version is named explicitly because Bubble's own Hit returns 0 and takes nothing.
    ISlotModifier::Hit(content->hitReason, nullptr, false);
}

void Bubble::OnChangeLayer(int newLayer) {
    if (ContentAnimator* a = animator.Get()) a->Play("LayerDown");
    if (Slot* own = slot.Get())
        if (IBlock* b = own->block(); b && b->elementId == kBoxElement)
            PieceFx::ShowRow(newLayer > 0 ? kLayerRow : kLastRow, kLayerSeconds, own);
    Overlays::ShowOnly(layerObjects, newLayer - 1);
}

Engine::Routine Bubble::Destroying() {
    if (transform()) transform()->SetLocalScale(Engine::Vector3{0, 0, 0});
    PieceFx::ShowRow(kPopRow, kPopSeconds, slot.Get());
    PieceFx::PlaySound(kPopSound);
    co_await PieceFx::PlayOneCycle(animator.Get(), "Destroying");
}

bool Bubble::IsCompatibleWithGoal(ILevelGoal* goal) { return goal && Overlays::isCollectionGoalOf(goal, this); }

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Bubble)
