/*
 * Draws a piece's open or closed start from the level's element groups and logs level values that
 * name nothing. OpenFromElementGroup settles the group index, calling Report if it had to be
 * corrected, then finds the entry and draws a layer from it. Report only writes the error line, so
 * the caller must choose the replacement value itself.
 */
#include "src/pieces/ChipLevelValues.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/board/BoardHooks.h"
#include "src/board/ISlotContent.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/design/SlotContent.h"
#include "src/board/generation/GroupDraws.h"

namespace Match3::ChipLevelValues {

void Report(const ISlotContent* piece, const Slot* slot, const std::string& problem) {
    // The hook is tested before it is called because it may be unset; the selected level is the
    // fallback.
    const LevelDesign* design = BoardHooks::Get().design ? BoardHooks::Get().design() : nullptr;
    if (!design) design = LevelDesign::selected;
    const std::string level = design ? std::to_string(design->number) : std::string("?");
    const std::string cell = slot ? slot->position.ToString() : std::string("(no cell)");
    const std::string name = piece && piece->gameObject() ? piece->gameObject()->Name() : std::string("?");
    Engine::Log::Error("Level " + level + ", cell " + cell + ", " + name + ": " + problem);
}

std::optional<bool> OpenFromElementGroup(const ISlotContent* piece, const Slot* slot, const SlotContent* info) {
    LevelDesign* design = LevelDesign::selected;
    if (!info || !design || design->elementGroups.empty()) return std::nullopt;
    const LevelParameter* p = FindParameter(info->parameters, "randomElementIndex");
    const int requested = p ? p->Int() : 0;
    const int last = static_cast<int>(design->elementGroups.size()) - 1;
    // With 3 groups, a request for 5 gives 2 and -1 gives 0, both reported. The empty check above
    // keeps last from being negative.
    const int index = std::clamp(requested, 0, last);
    if (index != requested)
        Report(piece, slot,
               "\"randomElementIndex\" " + std::to_string(requested) + " names none of the level's " +
                   std::to_string(last + 1) + " element groups; group " + std::to_string(index) + " used");
    const ElementGroup& group = design->elementGroups[static_cast<size_t>(index)];
    const EleLayerWeightGroup* entry = nullptr;
    for (const auto& e : group.elements) {
        const auto* layered = dynamic_cast<const EleLayerWeightGroup*>(e.get());
        if (!layered) continue;
        // The first layered entry stays as the fallback while the search for the piece's own
        // element goes on.
        if (!entry) entry = layered;
        if (piece && layered->elementId == piece->elementId) {
            entry = layered;
            break;
        }
    }
    if (!entry) return std::nullopt;
    // A drawn layer of 1 means open, any other closed.
    return GetLayerWeight(*entry) == 1;
}

} // namespace Match3::ChipLevelValues
