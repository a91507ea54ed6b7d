#pragma once
#include <memory>
#include <vector>

#include "src/board/SceneAssistant.h"
#include "src/board/design/LevelDesign.h"
#include "src/tables/TableMatchElement.h"

namespace Match3 {

// The level designers' workbench: the designs being edited, new ones with default values, and
// loading and saving them as level files in the design folder (see WorldLoader).
class LevelEditorAssistant : public SceneHookAssistant<LevelEditorAssistant> {
public:
    std::vector<std::unique_ptr<LevelDesign>> levelDesigns;

    // 9 x 9, 30 moves, 4 colours, stars at 100, 200 and 300, and an empty slot on every cell.
    static std::unique_ptr<LevelDesign> NewLevelDesign();
    // The design's slot at `coord` replaced by a fresh one in its place (or appended); none when the
    // design has no slot there and `newSlot` is false.
    static SlotSettings* NewSlotSettings(LevelDesign& design, int2 coord, bool newSlot);

    LevelDesign* GetLevelDesign(int levelId);
    bool LevelExist(int id) { return GetLevelDesign(id) != nullptr; }
    // The design read from its file, not kept; none when the file is missing or refused.
    std::unique_ptr<LevelDesign> GetLevelDesignFromJson(int levelId) const;
    // The design read from its file, replacing the held design of its id in place (or appended).
    LevelDesign* LoadLeveDesign(int ID);
    static std::vector<std::unique_ptr<LevelDesign>> LoadAllLeveDesign();
    // Every design written to its file in the design folder; false when any write failed.
    static bool SaveAllLevelDesignData(const std::vector<std::unique_ptr<LevelDesign>>& designs);

    static std::vector<Framework::Tables::TableMatchElement*> GetElements();
    // The kinds that can be level goals (their `collection` is not "no").
    static std::vector<Framework::Tables::TableMatchElement*> GetGoalElements();
    static Framework::Tables::TableMatchElement* GetElement(int id);
};

} // namespace Match3
