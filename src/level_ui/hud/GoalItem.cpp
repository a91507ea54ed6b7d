/*
 * Shows one level goal as a picture and a number. SetData stores the goal, colour and count and
 * then runs Initialize, which finds the two child nodes and loads the picture behind a one-time
 * flag, but writes the number on every call. The picture's name comes from IconName, which turns
 * to ColorName for the colour goal and to the goal table for the rest.
 */
#include "src/level_ui/hud/GoalItem.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/boosters/goals/CollectionFlight.h"
#include "src/boosters/goals/GoalTables.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(GoalItem)

std::string GoalItem::ColorName(ItemColor color) {
    switch (color) {
    case ItemColor::Red: return "red";
    case ItemColor::Green: return "green";
    case ItemColor::Blue: return "blue";
    case ItemColor::Yellow: return "yellow";
    case ItemColor::Purple: return "purple";
    case ItemColor::Orange: return "orange";
    case ItemColor::Unknown: return "unknown";
    case ItemColor::Uncolored: return "uncolored";
    case ItemColor::Universal: return "universal";
    }
    // Reached by a number cast to the enum that matches no case; the empty name makes Initialize
    // skip the load without an error line.
    return {};
}

std::string GoalItem::IconName(int goalId, ItemColor color) {
    if (goalId == kColorGoalId) return ColorName(color);
    return Match3::GoalTables::GoalIcon(goalId);
}

void GoalItem::SetData(const Match3::LevelGoalInfo& info, ItemColor color, int count_) {
    levelGoalInfo = info;
    itemColor = color;
    count = count_;
    Initialize();
}

void GoalItem::Initialize() {
    if (!isInit) {
        // Raised before the lookups, so a missing child or a failed load is not tried again on a
        // later call.
        isInit = true;
        if (Engine::Transform* t = transform()->Find("TargetImage")) targetImage = t->GetComponent<Engine::UI::Image>();
        if (Engine::Transform* t = transform()->Find("TargetText")) targetNumberText = t->GetComponent<Engine::UI::Text>();
        const std::string stem = IconName(levelGoalInfo.goalId, itemColor);
        if (Engine::UI::Image* image = targetImage.Get(); image && !stem.empty()) {
            std::shared_ptr<Engine::Sprite> sprite;
            try {
                sprite = UIRes::Load<Engine::Sprite>(Match3::CollectionFlight::iconFolder +
                                                     Match3::CollectionFlight::iconPrefix + stem);
            } catch (const std::exception&) {
                // A throw and a null result share one path: an error line, and the image keeps the
                // sprite it had.
                sprite = nullptr;
            }
            if (sprite)
                image->SetSprite(sprite);
            else
                Engine::Log::Error("GoalItem: no goal icon \"" + Match3::CollectionFlight::iconPrefix + stem + "\"");
        }
    }
    if (Engine::UI::Text* text = targetNumberText.Get()) text->SetText(std::to_string(count));
}
