#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/io/Json.h"
#include "src/board/design/GeneratorRecords.h"
#include "src/board/design/LevelGoalInfo.h"
#include "src/board/design/LevelParameter.h"
#include "src/board/design/SlotSettings.h"
#include "src/board/kit/area.h"
#include "src/board/kit/int2.h"

namespace Match3 {

// One level's design as its file holds it: board size, moves, colours, star scores, generator and
// element groups, the extension quota, goals and every slot. A design owns all its records; copies
// are deep, so a session can lower the quota of its own copy.
class LevelDesign {
public:
    static constexpr int maxSize = 12;
    static constexpr int minSize = 4;
    static constexpr int maxDeepHeight = 50;
    static inline const std::string Level_prefix = "LevelItem_";
    // The editor's design folder, relative to the authoring data folder.
    static inline const std::string DesignFolder = "Export/Match3Submodule/Export/levels/Design/";
    // The design of the level being played (set when a session starts, cleared when it ends); not owned.
    static inline LevelDesign* selected = nullptr;

    int ID = 0;
    int number = 0;
    bool deep = false;
    int deepHeight = 12;
    int colorCount = 4;
    int firstStarScore = 100;
    int secondStarScore = 200;
    int thirdStarScore = 300;
    float rocketHorizontalProbability = 0.5f;
    int movesCount = 30;
    std::string path;
    std::vector<GeneratorGroup> generatorGroups;
    std::vector<ElementGroup> elementGroups;
    GeneratorExtension generatorExtension;
    LevelParameters parameters;
    std::vector<LevelGoalInfo> goals;
    std::vector<SlotSettings> slots;

    int width() const { return _width; }
    int height() const { return _height; }
    void SetWidth(int value);
    void SetHeight(int value);
    int2 fieldSize() const { return {_width, _height}; }

    // From (0, 0), the width by the height (the deep height when `deep`).
    Match3::area area() const { return {int2::zero, {_width, deep ? deepHeight : _height}}; }
    Match3::area activeArea() const { return {int2::zero, {_width, _height}}; }

    LevelParameter& operator[](std::string_view name) { return ParameterNamed(parameters, name); }
    GeneratorGroup* GetGeneratorGroup(int id);
    LevelGoalInfo* GetGoalInfo(std::string_view name);
    SlotSettings* GetSlot(int2 position);

    LevelDesign Clone() const { return *this; }

    // "LevelItem_" and the id.
    std::string ToString() const { return Level_prefix + std::to_string(ID); }
    // The scalar members as one object.
    std::string ToJson() const;
    // The whole file text.
    std::string combineJsonData() const;
    // Fills this design from a parsed file; throws LevelDesignError naming the field that is wrong.
    // Entries that are only skipped are described in `notes`.
    void Parse(const Engine::Json& document, std::vector<std::string>* notes = nullptr);

    // The editor's design folder under `dataFolder`, and this design's file in it.
    std::filesystem::path FilePath(const std::filesystem::path& dataFolder) const;
    // Writes the text to the design's file, creating the folder; false with a logged error on failure.
    bool CreateFile(const std::filesystem::path& dataFolder, const std::string& text) const;
    bool WriteData(const std::filesystem::path& dataFolder) const {
        return CreateFile(dataFolder, combineJsonData());
    }

private:
    int _width = 9;
    int _height = 9;
};

} // namespace Match3
