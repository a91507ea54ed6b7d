/*
 * Creates goal counters from templates and launches the flights that carry a collected piece's
 * icon to them. Live and preview counters both start in NewCounter, which ties the counter to its
 * goal before an icon is chosen. FlyToCounter reads its landing point off such a counter, and the
 * arrival callback leads back into the goal's Control, which refreshes the HUD. Nothing is stored
 * here; what outlasts a call sits in the caller's handle or in the flight request.
 */
#include "src/boosters/goals/GoalParts.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "src/board/BoardHooks.h"
#include "src/board/Content.h"
#include "src/board/ISlotContent.h"
#include "src/board/Slot.h"
#include "src/boosters/goals/CollectionFlight.h"
#include "src/boosters/goals/ILevelGoal.h"
#include "src/boosters/goals/TargetCounter.h"
#include "src/boosters/goals/TargetCounterIngredient.h"

namespace Match3::GoalParts {

TargetCounter* NewCounter(const std::shared_ptr<Engine::Template>& counterTemplate, ILevelGoal* goal) {
    if (!counterTemplate) return nullptr;
    auto* c = Content::Emit<TargetCounter>(counterTemplate->Root().name, ContentType::TargetCounter);
    if (c) c->SetGoal(goal);
    return c;
}

TargetCounter* LiveCounter(const std::shared_ptr<Engine::Template>& counterTemplate, ILevelGoal* goal, bool isTarget,
                           Engine::Handle<TargetCounter>& held) {
    TargetCounter* c = NewCounter(counterTemplate, goal);
    // A counter that is not the target is returned as built: `held` keeps what it had and no icon
    // is set.
    if (!c || !isTarget) return c;
    held = c;
    // This overload finds the element through the counter's `mode`, so it relies on NewCounter
    // having set the goal.
    if (auto* withIcon = dynamic_cast<TargetCounterIngredient*>(c)) withIcon->SetSprite();
    return c;
}

TargetCounter* PreviewCounter(const std::shared_ptr<Engine::Template>& counterTemplate, ILevelGoal* owner,
                              ILevelGoal* goal, int goalId, PreviewType type, const std::function<int()>& targetValue) {
    TargetCounter* c = NewCounter(counterTemplate, goal ? goal : owner);
    if (!c) return nullptr;
    if (auto* withIcon = dynamic_cast<TargetCounterIngredient*>(c)) withIcon->SetSprite(goalId);
    switch (type) {
    case PreviewType::Target:
        c->ShowValue(std::to_string(targetValue()), true);
        break;
    case PreviewType::Current:
        // Without a goal there is no current value, so the counter keeps the text of its template.
        if (goal) goal->ShowValue(c);
        break;
    case PreviewType::Complete:
        c->Complete();
        break;
    }
    return c;
}

int AssessElement(Slot* slot, int elementId) {
    if (!slot) return 0;
    bool holds = false;
    for (ISlotContent* c : slot->Content())
        if (c && c->elementId == elementId) holds = true;
    // The match may be any content of the slot, while the destroyable test looks at the current
    // one, so a matching piece beneath a destroyable cover also scores 3.
    ISlotContent* current = slot->GetCurrentContent();
    return holds && current && current->destroyable() ? 3 : 0;
}

void CountBoostTarget(ISlotContent* piece) {
    if (piece && piece->hitReason == HitReason::BombExplosion)
        BoardHooks::Get().addLevelCounter("totalBoostTarget", 1);
}

bool FlyToCounter(ILevelGoal* goal, ISlotContent* piece, TargetCounter* counter,
                  const std::string& effectName, const std::string& iconName, bool nativeSize,
                  ItemColor color, Engine::Vector3* landing, std::function<void()> after) {
    if (!counter || !counter->nodeTarget) {
        Engine::Log::Info("collection flight: no counter to fly to");
        Engine::Log::Warning(CollectionFlight::warning);
        return false;
    }
    CollectionFlight::Request flight;
    flight.from = piece;
    flight.effectName = effectName;
    flight.iconName = iconName;
    flight.nativeSize = nativeSize;
    flight.target = counter->nodeTarget->Position();
    flight.color = color;
    // Written before the flight starts, so the caller has the point even when Fly returns false.
    if (landing) *landing = flight.target;
    // The flight may outlive the goal (a level quit while it flies): it holds the goal weakly.
    Engine::Handle<ILevelGoal> self = goal;
    flight.onReach = [self, after = std::move(after)] {
        ILevelGoal* g = self.Get();
        if (!g) return;
        // Control runs before `after`, so `after` sees counters already refreshed; with the goal
        // gone, neither runs.
        g->Control();
        if (after) after();
    };
    return CollectionFlight::Fly(std::move(flight));
}

} // namespace Match3::GoalParts
