/*
 * Loads a level design from parsed JSON, finds records in it and writes it back as one JSON text.
 * The scalar members and the record lists are built as two separate objects and then joined into
 * one. Parse only fills the fields; ranges and references between records are checked afterwards
 * by ValidateLevelDesign. Saving goes from combineJsonData through CreateFile to a path derived
 * from the level's ID.
 */
#include "src/board/design/LevelDesign.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "src/board/design/DesignNode.h"
#include "src/board/design/RecordText.h"

namespace Match3 {

namespace {
// Works for any record type with a ToString that returns its JSON object; the list order is kept,
// which matters because groups are referred to by index.
template <class T> std::vector<std::string> Texts(const std::vector<T>& records) {
    std::vector<std::string> items;
    items.reserve(records.size());
    for (const T& r : records)
        items.push_back(r.ToString());
    return items;
}
} // namespace

// Stores the value unchecked: a width of 20 is kept here and refused only by ValidateLevelDesign.
void LevelDesign::SetWidth(int value) {
    _width = value;
}
void LevelDesign::SetHeight(int value) {
    _height = value;
}

// Searches by the stored id, which is not the position that the generatorGroupsIndex parameter
// uses. The first match wins, and the pointer stays valid only until the vector is resized or
// reassigned.
GeneratorGroup* LevelDesign::GetGeneratorGroup(int id) {
    for (GeneratorGroup& g : generatorGroups)
        if (g.id == id) return &g;
    return nullptr;
}

LevelGoalInfo* LevelDesign::GetGoalInfo(std::string_view name) {
    for (LevelGoalInfo& g : goals)
        if (g.prefabName == name) return &g;
    return nullptr;
}

// A linear search that gives null for a cell without a slot. A validated design has no repeated
// positions, so the first match is then the only one.
SlotSettings* LevelDesign::GetSlot(int2 position) {
    for (SlotSettings& s : slots)
        if (s.position == position) return &s;
    return nullptr;
}

std::string LevelDesign::ToJson() const {
    return RecordText()
        .Int("ID", ID)
        .Int("number", number)
        .Int("colorCount", colorCount)
        .Int("firstStarScore", firstStarScore)
        .Int("secondStarScore", secondStarScore)
        .Int("thirdStarScore", thirdStarScore)
        .Float("rocketHorizontalProbability", rocketHorizontalProbability)
        .Int("movesCount", movesCount)
        .Int("width", _width)
        .Int("height", _height)
        .Text("path", path)
        .Finish();
}

std::string LevelDesign::combineJsonData() const {
    std::string scalars = ToJson();
    RecordText lists;
    lists.Array("elementGroups", Texts(elementGroups))
        .Array("generatorGroups", Texts(generatorGroups))
        .Object("generatorExtension", generatorExtension.ToString())
        .Array("parameters", Texts(parameters))
        .Array("goals", Texts(goals))
        .Array("slots", Texts(slots));
    std::string appended = lists.Finish(); // "{" + members + "}"
    // Joins the two objects by dropping the closing brace of the first and the opening brace of
    // the second: {"ID":3} and {"goals":[]} become {"ID":3,"goals":[]}. Both need at least one
    // member, or the comma would be left without a neighbour.
    scalars.pop_back();
    scalars += ',';
    scalars.append(appended, 1, std::string::npos);
    return scalars;
}

// The root is checked before a node is built on it, and its error uses "$" as the field name. An
// exception from a later field leaves the design partly filled, so a caller should discard it, as
// ReadLevelDesign does.
void LevelDesign::Parse(const Engine::Json& document, std::vector<std::string>* notes) {
    if (!document.is_object()) throw LevelDesignError("$", "the level file is not a JSON object");
    DesignNode node(document, notes);
    ID = node.Int("ID");
    number = node.Int("number");
    colorCount = node.Int("colorCount");
    firstStarScore = node.Int("firstStarScore");
    secondStarScore = node.Int("secondStarScore");
    thirdStarScore = node.Int("thirdStarScore");
    rocketHorizontalProbability = node.Float("rocketHorizontalProbability");
    movesCount = node.Int("movesCount");
    SetWidth(node.Int("width"));
    SetHeight(node.Int("height"));
    path = node.Text("path");

    generatorExtension.Parse(node.Object("generatorExtension"));
    // Each list is cleared before it is refilled, so parsing twice does not pile up records. File
    // order is kept because parameters name groups by index.
    elementGroups.clear();
    for (const DesignNode& child : node.Array("elementGroups")) {
        ElementGroup group;
        group.Parse(child);
        elementGroups.push_back(std::move(group));
    }
    generatorGroups.clear();
    for (const DesignNode& child : node.Array("generatorGroups")) {
        GeneratorGroup group;
        group.Parse(child);
        generatorGroups.push_back(std::move(group));
    }
    goals.clear();
    for (const DesignNode& child : node.Array("goals")) {
        LevelGoalInfo goal;
        goal.Parse(child);
        goals.push_back(std::move(goal));
    }
    slots.clear();
    for (const DesignNode& child : node.Array("slots")) {
        SlotSettings slot;
        slot.Parse(child);
        slots.push_back(std::move(slot));
    }
}

// ID 3 gives a file named LevelItem_3.json, so changing the ID changes which file is written.
std::filesystem::path LevelDesign::FilePath(const std::filesystem::path& dataFolder) const {
    return dataFolder / DesignFolder / (Level_prefix + std::to_string(ID) + ".json");
}

bool LevelDesign::CreateFile(const std::filesystem::path& dataFolder, const std::string& text) const {
    std::filesystem::path file = FilePath(dataFolder);
    std::error_code error;
    // The overload with an error code reports failure without throwing, and a folder that already
    // exists is not an error.
    std::filesystem::create_directories(file.parent_path(), error);
    if (error) {
        Engine::Log::Error("Cannot create the design folder " + file.parent_path().string() + ": " +
                           error.message());
        return false;
    }
    return Engine::Files::WriteAtomic(file, text);
}

} // namespace Match3
