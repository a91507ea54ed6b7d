/*
 * Creates the background objects for a set of board cells. Build stores the cells, loads one
 * template, and makes a copy for each tile that LayoutCellTiles returns, giving it a skin,
 * position, scale and name. Nothing from an earlier call is removed, so building twice under the
 * same parent leaves both sets there.
 */
#include "src/board/display/DisplayCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/templates/Instantiate.h"
#include "src/board/BoardLayers.h"
#include "src/board/field/FieldSource.h"
#include "src/board/field/SlotGeometry.h"
#include "src/ui/SpineInstance.h"

namespace Match3::Display {

void DisplayCell::Build(int width_, int height_, const std::vector<int2>& slots_, Engine::GameObject* parent,
                        const std::string& spineName, int sortingOrder) {
    slots = slots_;
    width = width_;
    height = height_;
    std::vector<int2> refused;
    // This grid is kept as a member and also collects the cells to report. LayoutCellTiles builds
    // its own from the same input and is called without a refusal list, so each bad cell is logged
    // from one place.
    coors = CellGrid(width, height, slots, &refused);
    for (const int2& p : refused)
        Engine::Log::Error("DisplayCell: cell " + p.ToString() + " lies outside the " +
                           std::to_string(width) + "x" + std::to_string(height) + " board and gets no tile");

    const std::string path = std::string(kTemplateFolder) + spineName;
    Engine::GameObject* prototype = FieldSource::Load(path, true);
    if (!prototype) {
        Engine::Log::Error("DisplayCell: no cell template " + path);
        // The slots, size and grid are already stored at this point, so after a missing template
        // they describe a background that has no objects.
        return;
    }
    // The order is set on the template before the loop, so the copies are made from renderers that
    // already have it.
    for (auto* renderer : prototype->GetComponentsInChildren<Engine::Renderer>(true))
        renderer->SetSortingOrder(sortingOrder);

    const float offset = CurrentSlotOffset();
    auto center = [&](int2 cell) { return SlotCenter(cell, width, height, offset); };
    for (const CellTile& tile : LayoutCellTiles(width, height, slots)) {
        Engine::GameObject* copy = Engine::Instantiate(*prototype, parent, false);
        if (!copy) continue;
        SetLayerRecursively(copy, BoardLayers::kSlot);
        if (auto* spine = copy->GetComponent<Framework::Common::SpineInstance>()) {
            spine->Init();
            spine->SetSkin(tile.skin);
        }
        const Engine::Vector3 position =
            tile.corner ? (center(tile.cell) + center(tile.cell - int2{1, 1})) * 0.5f : center(tile.cell);
        copy->transform()->SetLocalPosition(position);
        copy->transform()->SetLocalScale({tile.scale, tile.scale, 1});
        copy->SetName(tile.name);
    }
    // The template goes back only after the last copy, since every pass of the loop reads it.
    FieldSource::Recycle(prototype);
}

} // namespace Match3::Display

LV_REGISTER_COMPONENT(Match3::Display::DisplayCell)
