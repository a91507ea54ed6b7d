#pragma once
#include "src/tutorial/UITutorialPanel.h"

// A test stand of the level overlay: when it comes in it shows the dialog with the continue button, a
// highlight circle on the level menu's goals and four outlined cells with the finger on one of them.
class TestGuidePanel : public UITutorialPanel {
public:
    // The level menu keeps its goals under the goal area's background.
    static constexpr const char* GoalsPath =
        "GameController/Manager/UIManager/Canvas/Common/UILevelMenu/UIContainer/LevelTop/content/goal_bg/goals";
    static constexpr const char* Text = "tttt  ttttt ttttttt tttttt tttttt";

    void OnStart() override;
    LV_FIELDS_DERIVED(TestGuidePanel, UITutorialPanel)

protected:
    void BuildLevelRow() override;
};
