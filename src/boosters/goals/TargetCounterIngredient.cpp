/*
 * Picks the counter's picture from the element table: goal id to icon stem, stem to sprite path,
 * sprite to the "Icon" child's image.
 */
#include "src/boosters/goals/TargetCounterIngredient.h"

#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/templates/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "src/boosters/goals/CollectionFlight.h"
#include "src/boosters/goals/GoalTables.h"
#include "src/boosters/goals/ILevelGoal.h"
#include "src/ui/UIRes.h"

LV_REGISTER_COMPONENT(Match3::TargetCounterIngredient)

namespace Match3 {

void TargetCounterIngredient::SetSprite() {
    // Needs SetGoal to have run, since the id is read from the goal.
    if (mode) SetSprite(mode->goalInfo.goalId);
}

void TargetCounterIngredient::SetSprite(int goalElementId) {
    Engine::Transform* icon = transform()->Find("Icon");
    auto* image = icon ? icon->GetComponent<Engine::UI::Image>() : nullptr;
    if (!image) return;
    const std::string stem = GoalTables::GoalIcon(goalElementId);
    // An empty stem means no row or no icon, and the template's picture stays.
    if (stem.empty()) return;
    std::shared_ptr<Engine::Sprite> sprite;
    try {
        sprite =
            UIRes::Load<Engine::Sprite>(CollectionFlight::iconFolder + CollectionFlight::iconPrefix + stem);
    } catch (const std::exception&) {
        // A load that throws also keeps the present picture, so a missing sprite does not stop the
        // counter from being made.
        return;
    }
    if (sprite) image->SetSprite(sprite);
}

} // namespace Match3
