/*
 * Turns a hit on the pot, or a chip matched beside it, into one lost layer, and the loss of the
 * last one into new moss. The pot listens to the board-wide notice that a content is about to be
 * destroyed and answers by hitting its own slot, so both routes share the slot's hit and score
 * handling. OnChangeLayer gives the sound, effect and drawing for a layer, and Destroying reuses
 * it with 0 before planting.
 */
#include "src/pieces/FlowerPot.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/field/FieldAssistant.h"
#include "src/board/kit/Side.h"
#include "src/board/kit/Utils.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void FlowerPot::DescribeFields(Engine::FieldSet<FlowerPot>& f) {
    f.Field("layerObjects", &FlowerPot::layerObjects);
    f.Field("layer", &FlowerPot::m_layer);
}

void FlowerPot::Initialize() {
    IBlock::Initialize();
    // Removing first keeps one subscription if Initialize runs again without an OnKill between;
    // two would cost the pot two hits per match.
    Project::onSlotContentPrepareToDestroy.Remove({this, &FlowerPot::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &FlowerPot::OnContentDestroyed});
}

void FlowerPot::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &FlowerPot::OnContentDestroyed});
    IBlock::OnKill();
}

void FlowerPot::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    m_layer = PieceInput::Layer(this, s, PieceInput::IntParameter(info, "layer", 1), 2);
    ShowLayer(m_layer);
}

void FlowerPot::ShowLayer(int layer) {
    // A layer outside 0 to 2 leaves the drawing as it is. Index i shows at layer i + 1, so layer 2
    // shows only index 1, and layer 0 hides both.
    if (layer < 0 || layer > 2) return;
    for (size_t i = 0; i < layerObjects.size(); ++i)
        if (Engine::GameObject* go = layerObjects[i].Get()) go->SetActive(static_cast<int>(i) + 1 == layer);
}

void FlowerPot::OnContentDestroyed(ISlotContent* content) {
    if (!content || content == this || destroying()) return;
    Slot* own = slot.Get();
    // A caged pot does not react to its neighbours.
    if (!own || own->cage()) return;
    if (!Neighbours::Counts(Neighbours::Describe(content), own->position, NeighbourRule{})) return;
    own->HitAndScore(HitReason::Unknown, nullptr);
}

void FlowerPot::OnChangeLayer(int layer) {
    if (layer == 1 || layer == 0) {
        PieceFx::PlaySound(layer == 1 ? kLayerSound : kBreakSound);
        PieceFx::Show(layer == 1 ? kLayerEffect : kBreakEffect, kEffectSeconds, slot.Get());
    } else {
        Engine::Log::Error("FlowPot layer:" + std::to_string(layer));
    }
    ShowLayer(layer);
}

Engine::Routine FlowerPot::Destroying() {
    OnChangeLayer(0);
    Slot* own = slot.Get();
    FieldAssistant* field = FieldAssistant::main();
    if (own && field) {
        // The pot's own cell comes first, then its neighbours; a side with no active slot, as at
        // the board's edge, is skipped.
        std::vector<Slot*> cells{own};
        for (Side side : Utils::allSides)
            if (Slot* s = Slot::allActive.Get(own->position + Utils::ToInt2(side))) cells.push_back(s);
        for (Slot* s : cells)
            if (!s->mask()) field->Add(kMoss, s, ItemColor::Unknown, HitReason::Unknown);
    }
    // A flag and not a count: two pots broken in one move leave the same single mark.
    FlowerIncrease = true;
    co_await Engine::WaitForSeconds(kPlantSeconds);
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::FlowerPot)
