/*
 * Keeps a chip's layer count and its visible drawings in step while it is set up, hit and reused.
 * The first Initialize records the template's state, Reset puts that state back, and
 * OnSetupByContentInfo replaces it with the level's values. A destroyed chip that counts for the
 * cell becomes a hit on the chip's own slot.
 */
#include "src/pieces/LayeredNeighbourChip.h"

#include "src/board/ContentAnimator.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void LayeredNeighbourChip::Initialize() {
    IChip::Initialize();
    // Recorded once only: a later Initialize could find a piece with layers already lost and would
    // store that as the template.
    if (!m_captured) {
        // The first take from the template: what every later take starts from again.
        m_captured = true;
        m_templateLayer = m_layer;
        m_templateShown = Shown();
    }
    Project::onSlotContentPrepareToDestroy.Remove({this, &LayeredNeighbourChip::OnChipDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &LayeredNeighbourChip::OnChipDestroyed});
}

void LayeredNeighbourChip::Reset() {
    IChip::Reset();
    if (m_captured) {
        m_layer = m_templateLayer;
        Show(m_templateShown);
    }
}

void LayeredNeighbourChip::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &LayeredNeighbourChip::OnChipDestroyed});
    IChip::OnKill();
}

std::vector<bool> LayeredNeighbourChip::Shown() const {
    std::vector<bool> shown;
    // An empty handle is stored as hidden rather than left out, so the positions still match
    // layerObjects.
    for (const auto& o : layerObjects) shown.push_back(o && o->ActiveSelf());
    return shown;
}

void LayeredNeighbourChip::Show(const std::vector<bool>& shown) {
    for (size_t i = 0; i < layerObjects.size() && i < shown.size(); ++i)
        if (Engine::GameObject* o = layerObjects[i].Get()) o->SetActive(shown[i]);
}

void LayeredNeighbourChip::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    const int drawings = static_cast<int>(layerObjects.size());
    m_layer = PieceInput::Layer(this, s, PieceInput::IntParameter(info, "layer", 1), drawings);
    Show(LayerVisuals::AtSetup(drawings, m_layer));
}

// Changes only what is seen; the count itself is set elsewhere through setLayer. At 0 the break
// effect is shown as well.
void LayeredNeighbourChip::OnChangeLayer(int newLayer) {
    if (ContentAnimator* a = animator.Get()) a->Play("LayerDown");
    if (newLayer == 0) ShowBreakEffect(slot.Get());
    Show(LayerVisuals::AfterLayerDown(Shown(), newLayer));
}

void LayeredNeighbourChip::OnChipDestroyed(ISlotContent* content) {
    if (!content || content == this || destroying()) return;
    Slot* own = slot.Get();
    // A caged chip loses no layer to its neighbours.
    if (!own || own->cage()) return;
    if (!Neighbours::Counts(Neighbours::Describe(content), own->position, NeighbourRule{})) return;
    own->HitAndScore(HitReason::Unknown, nullptr);
}

} // namespace Match3
