#pragma once
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "src/board/design/LevelDesign.h"

namespace Match3 {

// The template names a level file may use: contents from the element table's templates, goals from
// the goal kinds. Names are looked up, never joined into a path.
struct LevelDesignCatalog {
    std::set<std::string, std::less<>> contents;
    std::set<std::string, std::less<>> goals;

    // The goal kinds the game builds.
    static std::set<std::string, std::less<>> GoalKinds();
    // Contents from the loaded element table (its template names); goals from GoalKinds and, for each
    // element the table collects with a "CollectionGoal", its template name followed by "Goal".
    static LevelDesignCatalog FromTables();
};

// The names the shipped levels use for the plain chip and the column generator (element and template).
inline constexpr const char* kSimpleChipName = "SimpleChip";
inline constexpr const char* kGeneratorName = "SlotGenerator";
inline constexpr const char* kElementGroupName = "SlotElementGroup";

// What a design must satisfy before anything is built from it: the board from 1 to 12 each way, 1 to
// 6 colours, slots inside the board and not repeated, "keys" and "values" of equal length, group
// indices in range and only known template names. Returns "" when it does, else the first fault as
// "\"<field>\": <what is wrong>".
std::string ValidateLevelDesign(const LevelDesign& design, const LevelDesignCatalog& catalog);

// A level file read and checked.
struct LevelDesignReadResult {
    std::unique_ptr<LevelDesign> design; // none when the file was refused
    std::string error;                   // "\"<field>\": <what is wrong>" when refused
    std::vector<std::string> notes;      // parts that were skipped (the file is still used)

    explicit operator bool() const { return design != nullptr; }
};

// Level files are a few tens of kilobytes; anything far larger is refused before it is parsed.
inline constexpr size_t kMaxLevelFileBytes = size_t{1} << 20;

// Parses, reads and validates one level file's text. Nothing is kept of a refused file.
LevelDesignReadResult ReadLevelDesign(std::string_view text, const LevelDesignCatalog& catalog);

// The error line of a refused level: "Level 3: \"slots[2].position\": ...".
std::string LevelDesignErrorLine(int level, const std::string& error);

} // namespace Match3
