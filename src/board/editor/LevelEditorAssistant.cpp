/*
 * Holds the level designs open in the editor and moves them between memory and their JSON files.
 * File access goes through WorldLoader and its dataFolder, while the element lookups read the
 * MatchElement table. Designs in levelDesigns are owned there; a raw pointer handed out is good
 * only until that design is replaced or removed.
 */
#include "src/board/editor/LevelEditorAssistant.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/editor/WorldLoader.h"
#include "src/tables/Table.h"

namespace Match3 {

std::unique_ptr<LevelDesign> LevelEditorAssistant::NewLevelDesign() {
    auto design = std::make_unique<LevelDesign>();
    design->SetWidth(9);
    design->SetHeight(9);
    design->movesCount = 30;
    design->colorCount = 4;
    design->firstStarScore = 100;
    design->secondStarScore = 200;
    design->thirdStarScore = 300;
    // Runs after the size is set, since the cells come from the design's area: 9 * 9 = 81 slots.
    for (int2 cell : design->activeArea().GetPoints())
        design->slots.emplace_back(cell);
    return design;
}

SlotSettings* LevelEditorAssistant::NewSlotSettings(LevelDesign& design, int2 coord, bool newSlot) {
    SlotSettings* found = design.GetSlot(coord);
    if (!found && !newSlot) return nullptr;
    // An existing slot is reset whatever newSlot says, so its old settings are lost.
    if (found) {
        *found = SlotSettings(coord);
        return found;
    }
    design.slots.emplace_back(coord);
    return &design.slots.back();
}

LevelDesign* LevelEditorAssistant::GetLevelDesign(int levelId) {
    for (auto& design : levelDesigns)
        if (design->ID == levelId) return design.get();
    return nullptr;
}

std::unique_ptr<LevelDesign> LevelEditorAssistant::GetLevelDesignFromJson(int levelId) const {
    // Looks in the design folder itself, not in its sub-folders. ParentPath and the file name are
    // joined as plain text, so the separator has to be part of ParentPath.
    auto path = WorldLoader::dataFolder / (WorldLoader::ParentPath + LevelDesign::Level_prefix +
                                           std::to_string(levelId) + WorldLoader::json_subfix);
    if (!Engine::Files::Exists(path)) {
        Engine::Log::Info("design level is not exists");
        return nullptr;
    }
    auto text = Engine::Files::ReadText(path);
    if (!text) return nullptr;
    return WorldLoader::ParseDesign(*text, path.generic_string());
}

LevelDesign* LevelEditorAssistant::LoadLeveDesign(int ID) {
    std::unique_ptr<LevelDesign> design = GetLevelDesignFromJson(ID);
    if (!design) return nullptr;
    // Matches on the id of the design that was read, not on the argument. The old design is
    // destroyed here, so pointers to it taken earlier must not be used again; a failed read above
    // leaves it in place.
    for (auto& held : levelDesigns) {
        if (held->ID == design->ID) {
            held = std::move(design);
            return held.get();
        }
    }
    levelDesigns.push_back(std::move(design));
    return levelDesigns.back().get();
}

std::vector<std::unique_ptr<LevelDesign>> LevelEditorAssistant::LoadAllLeveDesign() {
    return WorldLoader::getAllLevelDesigns();
}

bool LevelEditorAssistant::SaveAllLevelDesignData(const std::vector<std::unique_ptr<LevelDesign>>& designs) {
    // One failed write does not stop the rest; null entries are skipped and do not count as
    // failures.
    bool written = true;
    for (const auto& design : designs)
        if (design && !design->WriteData(WorldLoader::dataFolder)) written = false;
    return written;
}

std::vector<Framework::Tables::TableMatchElement*> LevelEditorAssistant::GetElements() {
    return Table::MatchElement.GetAll();
}

std::vector<Framework::Tables::TableMatchElement*> LevelEditorAssistant::GetGoalElements() {
    std::vector<Framework::Tables::TableMatchElement*> goals;
    // A row with no collection value is kept as a goal, since the empty text differs from "no".
    for (auto* row : Table::MatchElement.GetAll())
        if (row->collection.value_or("") != "no") goals.push_back(row);
    return goals;
}

Framework::Tables::TableMatchElement* LevelEditorAssistant::GetElement(int id) {
    return Table::MatchElement.Get(id);
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::LevelEditorAssistant)
