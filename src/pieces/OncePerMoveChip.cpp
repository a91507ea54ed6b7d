/*
 * Keeps a layered chip subscribed to the board-wide notice that a content is about to be
 * destroyed, from Initialize until OnKill. Each notice goes to OnContentDestroyed in the derived
 * class, for which MatchedBeside decides whether the content counts as a neighbouring match.
 * ShowLayer turns a layer count into the one drawing to show.
 */
#include "src/pieces/OncePerMoveChip.h"

#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void OncePerMoveChip::Initialize() {
    IChip::Initialize();
    if (Engine::GameObject* icon = gameObject()->FindChild("Icon/RealIcon"))
        if (auto* r = icon->GetComponent<Engine::SpriteRenderer>()) IconRenderer = r;
    // Every take from the pool starts whole, whatever its last life left; setup may lower it.
    m_layer = Drawings();
    ShowLayer(m_layer);
    // Removing first leaves a single subscription however often the piece is initialized.
    Project::onSlotContentPrepareToDestroy.Remove({this, &OncePerMoveChip::Handler});
    Project::onSlotContentPrepareToDestroy.Add({this, &OncePerMoveChip::Handler});
}

void OncePerMoveChip::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &OncePerMoveChip::Handler});
    IChip::OnKill();
}

Engine::Routine OncePerMoveChip::Destroying() {
    OnChangeLayer(0);
    co_return;
}

std::vector<bool> OncePerMoveChip::Shown() const {
    std::vector<bool> shown;
    for (const auto& o : layerObjects) shown.push_back(o && o->ActiveSelf());
    return shown;
}

void OncePerMoveChip::ShowLayer(int layer) {
    for (size_t i = 0; i < layerObjects.size(); ++i)
        if (Engine::GameObject* o = layerObjects[i].Get()) o->SetActive(static_cast<int>(i) + 1 == layer);
}

bool OncePerMoveChip::MatchedBeside(ISlotContent* content) const {
    // The piece's own cell counts as adjacent, so its own destruction has to be excluded here.
    if (!content || content == this || destroying()) return false;
    NeighbourRule rule;
    rule.ignoreStones = false;
    return Neighbours::Counts(Neighbours::Describe(content), Neighbours::CellOf(this), rule);
}

} // namespace Match3
