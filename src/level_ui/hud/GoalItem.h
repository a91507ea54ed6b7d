#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "src/board/design/LevelGoalInfo.h"
#include "src/ui/ItemColor.h"

// A still goal icon with its count, as the start, fail and goal panels list a level's goals. The icon is
// chosen on the first `Initialize` only: a reused item changes its number, never its picture.
class GoalItem : public Engine::Component {
public:
    // The goal id whose icon is the colour it counts.
    static constexpr int kColorGoalId = 21;

    Engine::Handle<Engine::UI::Image> targetImage;
    Engine::Handle<Engine::UI::Text> targetNumberText;
    bool isInit = false;
    Match3::LevelGoalInfo levelGoalInfo;
    ItemColor itemColor = ItemColor::Red;
    int count = 0;

    void SetData(const Match3::LevelGoalInfo& info, ItemColor color, int count_);
    void Initialize();

    // The stem after "fetureIcon_" for a goal: the lower-case colour name for the colour goal, else the
    // goal element's goal icon (empty when the table has none).
    static std::string IconName(int goalId, ItemColor color);
    // The lower-case name of a colour ("red"); empty for a value outside the enum.
    static std::string ColorName(ItemColor color);
};
