/*
 * Runs a layered block that listens for other contents about to be destroyed and takes a hit on
 * its own slot when one counts as a neighbour. Initialize subscribes and OnKill unsubscribes with
 * the same object and method pair. alreadySubLayer shuts this neighbour path after its first hit,
 * until something clears the mark as Reset does. OnChangeLayer updates the look, and Destroying
 * runs it with layer 0.
 */
#include "src/pieces/Sandwich.h"

#include <exception>

#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ContentSound.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/pieces/Box.h"
#include "src/pieces/BombFx.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void Sandwich::Initialize() {
    IBlock::Initialize();
    if (Engine::GameObject* icon = gameObject()->FindChild("Icon/RealIcon"))
        if (auto* r = icon->GetComponent<Engine::SpriteRenderer>()) IconRenderer = r;
    // Removed before it is added, so a second Initialize doesn't leave two subscriptions that
    // would each answer the same announcement.
    Project::onSlotContentPrepareToDestroy.Remove({this, &Sandwich::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &Sandwich::OnContentDestroyed});
}

void Sandwich::Reset() {
    IBlock::Reset();
    alreadySubLayer = false;
}

void Sandwich::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &Sandwich::OnContentDestroyed});
    IBlock::OnKill();
}

void Sandwich::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    // A record without the "layer" parameter asks for one layer.
    m_layer = PieceInput::Layer(this, s, PieceInput::IntParameter(info, "layer", 1), Drawings());
    ShowLayer(m_layer);
}

void Sandwich::OnSetup(Slot*) { ShowLayer(m_layer); }

std::vector<bool> Sandwich::Shown() const {
    std::vector<bool> shown;
    for (const auto& o : layerObjects) shown.push_back(o && o->ActiveSelf());
    return shown;
}

void Sandwich::ShowLayer(int layer) {
    // Layer 2 shows drawing 1; layer 0 looks for index -1, which no drawing has, so all are
    // hidden.
    for (size_t i = 0; i < layerObjects.size(); ++i)
        if (Engine::GameObject* o = layerObjects[i].Get()) o->SetActive(static_cast<int>(i) == layer - 1);
}

void Sandwich::OnContentDestroyed(ISlotContent* content) {
    // Its own announcement is skipped here, and so is any that arrives while it is already being
    // destroyed.
    if (alreadySubLayer || !content || content == this || destroying()) return;
    Slot* own = slot.Get();
    NeighbourRule rule;
    rule.ignoreStones = false;
    if (!own || !Neighbours::Counts(Neighbours::Describe(content), own->position, rule)) return;
    // Marked first: the hit below may raise further announcements within this one.
    alreadySubLayer = true;
    own->HitAndScore(HitReason::Unknown, nullptr);
}

void Sandwich::OnChangeLayer(int newLayer) {
    if (ContentAnimator* a = animator.Get()) a->Play("LayerDown");
    Slot* own = slot.Get();
    // Sound and row effect depend on the slot's block being this very object seen as a Box; the
    // clip above and the drawing below don't.
    if (own && dynamic_cast<Box*>(own->block()) == this) {
        const int row = newLayer == 0 ? kBreakRow : kLayerRow;
        if (ContentSound* s = sound.Get()) s->Play(row);
        PieceFx::ShowRow(row, kEffectSeconds, own);
    }
    ShowLayer(newLayer);
}

Engine::Routine Sandwich::Destroying() {
    // An exception from the last layer change is logged here, and the routine still runs to its
    // end instead of passing the error to its awaiter.
    try {
        OnChangeLayer(0);
    } catch (const std::exception& e) {
        BombFx::LogStepError(e);
    }
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Sandwich)
