/*
 * Brings new elements into slots from the level's weighted groups. A generator binds to its group
 * at setup, draws codes on request, and its Routine turns a queue of codes into contents at its
 * slot. The element-group modifier instead draws one element during setup and then kills itself.
 * Both read LevelDesign::selected, so the design must be selected before setup, and both create
 * contents through the main FieldAssistant.
 */
#include "src/board/generation/SlotGenerator.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/DebugUtil.h"
#include "src/board/BoardHooks.h"
#include "src/board/IBlock.h"
#include "src/board/IChip.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/design/SlotContent.h"
#include "src/board/design/SlotSettings.h"
#include "src/board/field/FieldAssistant.h"
#include "src/board/field/SlotGeometry.h"
#include "src/board/generation/ElementCode.h"
#include "src/tables/Table.h"

namespace Match3 {
namespace {

// The integer view of a record's parameter, without adding it when missing (-1 then).
int IndexParameter(const SlotContent* info, std::string_view name) {
    if (!info) return -1;
    const LevelParameter* p = FindParameter(info->parameters, name);
    return p ? p->Int() : -1;
}

// The template of an element's row; empty when the table has none.
std::string PrefabOf(int elementId) {
    const auto* row = Table::MatchElement.Get(elementId);
    return row && row->prefabName ? *row->prefabName : std::string();
}

} // namespace

bool SlotGenerator::CanBeSetInNewSlot(const LevelDesign* design, const SlotSettings* slot) {
    if (!design || !slot) return false;
    // Rows count from 0, so a deep level with deepHeight 18 accepts only y = 17.
    const int top = (design->deep ? design->deepHeight : design->height()) - 1;
    return slot->position.y == top;
}

bool SlotGenerator::IsTagVisible(const SlotSettings& slot) {
    return slot.HasContent("Generator");
}

void SlotGenerator::OnSetupByContentInfo(Slot* slot, const SlotContent* info) {
    LevelDesign* design = LevelDesign::selected;
    const int index = IndexParameter(info, "generatorGroupsIndex");
    // A missing record or parameter arrives as -1 and fails the same range check as a bad index.
    if (!design || index < 0 || index >= static_cast<int>(design->generatorGroups.size())) {
        Engine::Log::Error("SlotGenerator: generatorGroupsIndex " + std::to_string(index) +
                           " names no generator group of the level; the generator stays idle");
        // Clears what an earlier setup may have left. Generate then returns no codes and
        // GeneratePlain the fallback chip.
        generatorGroup = nullptr;
        m_draws.reset();
        return;
    }
    // Points into the design's vector, and the draws object keeps pointers to this group and to
    // the level's quota. They hold only while the design lives and the vector is not resized.
    generatorGroup = &design->generatorGroups[static_cast<size_t>(index)];
    m_draws = std::make_unique<GeneratorGroupDraws>(*generatorGroup, &design->generatorExtension,
                                                    design->colorCount);
    // Registered under its column, and only once the draws exist; the error path above registers
    // nothing.
    if (slot) BoardHooks::Get().registerSlotGenerator(slot->position.x, this);
}

std::vector<int> SlotGenerator::Generate(int count, int& total) {
    if (!m_draws) return {};
    return m_draws->Generate(count, total);
}

int SlotGenerator::GeneratePlain() {
    // A throwaway counter: with the extension excluded, nothing adds to it.
    int total = 0;
    return m_draws ? m_draws->GenerateSingle(total, false) : kFallbackElementCode;
}

void SlotGenerator::Routine(std::vector<int>& elementIds) {
    Slot* at = slot.Get();
    const BoardHooks& hooks = BoardHooks::Get();
    // Leaving here takes nothing from the queue, so the caller still holds all its codes for a
    // later call.
    if (elementIds.empty() || !at || !hooks.sessionEnabled() || at->chip() || at->block() ||
        hooks.combinating() || !hooks.beginGravity() || Slot::IsOccupied(at))
        return;
    FieldAssistant* field = FieldAssistant::main();
    LevelDesign* design = LevelDesign::selected;
    const float offset = CurrentSlotOffset();
    // Counts contents made, not codes read, so a failed code leaves no gap in the spacing. The
    // first content starts at kFirstOffset, and each further one lies kQueueStep times the slot
    // offset beyond it.
    int k = 0;
    while (true) {
        // Tested again after each GravityReaction2 call: the loop goes on while the slot is empty
        // and ends once a chip or block remains in it or the queue runs out.
        if (at->chip() || at->block()) break;
        if (elementIds.empty()) {
            DebugUtil::Log("oooooooooooo");
            break;
        }
        const ElementCode code = ElementCode::Decode(elementIds.front());
        // Removed before anything can fail, so the `continue` below moves on to the next code
        // instead of repeating this one.
        elementIds.erase(elementIds.begin());
        // The quota falls for each code with the extension's element id, however it was drawn. At
        // 0, GenerateSingle stops offering the extension.
        if (design && code.id == design->generatorExtension.elementId) --design->generatorExtension.amount;
        const std::string prefab = PrefabOf(code.id);
        ISlotContent* made = nullptr;
        if (!prefab.empty() && field)
            made = field->CreateNewContent(code.id, prefab, at,
                                           {0, kFirstOffset + kQueueStep * static_cast<float>(k) * offset, 0},
                                           code.color, nullptr);
        if (!made) {
            Engine::Log::Error("can not find element " + std::to_string(code.id));
            continue;
        }
        Slot::GravityReaction2(at);
        ++k;
    }
    // Raised once per run that gets past the first check, not once per content.
    Project::onSlotContentGenerated.Invoke();
}

void SlotGenerator::Reset() {
    ISlotModifier::Reset();
    // Both members refer to the design's records, so they are dropped together; a new setup must
    // bind them again before codes can be drawn.
    generatorGroup = nullptr;
    m_draws.reset();
}

void SlotElementGroup::Setup(Slot* slot, const SlotContent* content) {
    LevelDesign* design = LevelDesign::selected;
    const int index = IndexParameter(content, "randomElementIndex");
    if (!design || index < 0 || index >= static_cast<int>(design->elementGroups.size())) {
        Engine::Log::Error("SlotElementGroup: randomElementIndex " + std::to_string(index) +
                           " names no element group of the level");
    } else if (FieldAssistant* field = FieldAssistant::main()) {
        // Needed for a single draw only, so it lives on the stack and nothing keeps pointing at
        // the group afterwards.
        ElementGroupDraws draws(design->elementGroups[static_cast<size_t>(index)], design->colorCount);
        const ElementCode code = ElementCode::Decode(draws.GenerateSinagle());
        const std::string prefab = PrefabOf(code.id);
        if (prefab.empty() ||
            !field->CreateNewContent(code.id, prefab, slot, Engine::Vector3::Zero(), code.color, content))
            Engine::Log::Error("can not find element " + std::to_string(code.id));
    }
    // Reached on every path, so the modifier is killed even when no element could be made.
    Kill();
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::SlotGenerator)
LV_REGISTER_COMPONENT(Match3::SlotElementGroup)
