#include "src/board/BoardLayers.h"

#include "engine/render/SortingLayer.h"

namespace Match3 {

void BoardLayers::Declare() {
    Engine::LayerMask::SetLayerName(kField2, "Field2");
    Engine::LayerMask::SetLayerName(kSlot, "Slot");
    Engine::LayerMask::SetLayerName(kFightEffect, "FightEffect");
    Engine::LayerMask::SetLayerName(kBoosterEffect, "BoosterEffect");
}

namespace {
// Static start-up, so the template validator and every test sees the names as the game does.
const bool kDeclared = (BoardLayers::Declare(), true);
} // namespace

} // namespace Match3
