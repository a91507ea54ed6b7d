#pragma once
#include <string>
#include <vector>

namespace Tools {

// Loads every slotted table from a content folder and checks the cross references the game relies
// on. Each problem is one line naming the table, the row and the reference that is broken.
class TableCheck {
public:
    explicit TableCheck(std::string contentRoot);

    std::vector<std::string> Run();

private:
    void LoadTables();
    void CheckIds();
    void CheckGoods();
    void CheckBoard();
    void CheckSounds();
    void CheckLevels();
    // Each shipped level file: readable, passing the design checks and the starting-board promises.
    void CheckLevelFiles();
    // The board cells the level guides name: every one an active slot of its level's design file,
    // and a step that waits for a tap on the board opens one.
    void CheckTutorialCells();
    void CheckStory();
    void CheckRewards();
    void CheckTexts();
    void CheckVariants();
    void CheckTemplateTexts();

    // Runs one check; a table it needs that could not be read is reported instead of the check.
    template <class Fn> void Guard(const char* name, Fn&& fn);
    void Fail(const std::string& table, const std::string& message);
    bool Loaded(const std::string& slot) const;

    std::string m_root;
    std::vector<std::string> m_problems;
    std::vector<std::string> m_failedSlots;
};

} // namespace Tools
