#include "src/tutorial/TestGuidePanel.h"

#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(TestGuidePanel)

void TestGuidePanel::OnStart() {
    tut_start = true;
    showDialogWithBtn({0, 200, 0}, Text);
    HighlightNode(GoalsPath, true);
    BuildLevelRow();
}

void TestGuidePanel::BuildLevelRow() {
    // The cells and the finger of the stand, on the board as it is shown.
    LevelRow row;
    for (Match3::int2 c : {Match3::int2{2, 3}, Match3::int2{3, 3}, Match3::int2{3, 4}, Match3::int2{4, 3}})
        row.HLCells.emplace_back(Framework::Tables::IntTriangle(c.x, c.y, 0));
    _levelTutorial = row;
    UITutorialPanel::BuildLevelRow();
    ShowClickFinger(Match3::int2{3, 4});
}
