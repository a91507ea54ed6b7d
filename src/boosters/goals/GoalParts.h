#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "engine/templates/Template.h"
#include "src/board/ItemColor.h"

namespace Match3 {

class ILevelGoal;
class ISlotContent;
class Slot;
class TargetCounter;
enum class PreviewType;

// What the goal kinds share: making a counter from the template, the slot score for pieces of one
// element, and sending a collected piece's icon off to a counter.
namespace GoalParts {

// A new counter of the template (none without a template), shown by `goal`.
TargetCounter* NewCounter(const std::shared_ptr<Engine::Template>& counterTemplate, ILevelGoal* goal);
// The counter a goal shows while the level plays: a new one of the template; the target counter is
// remembered in `held` and, when ingredient-style, shows the goal element's own icon.
TargetCounter* LiveCounter(const std::shared_ptr<Engine::Template>& counterTemplate, ILevelGoal* goal, bool isTarget,
                           Engine::Handle<TargetCounter>& held);
// A preview counter of the template, shown by `goal` (or `owner` without one) with the icon of the
// record's `goalId`: the target value `targetValue` gives, the goal's current value, or done.
TargetCounter* PreviewCounter(const std::shared_ptr<Engine::Template>& counterTemplate, ILevelGoal* owner,
                              ILevelGoal* goal, int goalId, PreviewType type, const std::function<int()>& targetValue);
// 3 when the slot holds a piece of the element and its current content can be destroyed.
int AssessElement(Slot* slot, int elementId);
// A bomb-explosion hit on a goal piece raises the analytics record's "totalBoostTarget".
void CountBoostTarget(ISlotContent* piece);
// Flies the piece's icon to the counter's landing point (stored in `landing` when given); on arrival
// the goal, if it still lives, refreshes its counters and then runs `after`. False (with the goals'
// warning) when the flight could not start: no counter to fly to, no level screen, no template.
bool FlyToCounter(ILevelGoal* goal, ISlotContent* piece, TargetCounter* counter,
                  const std::string& effectName, const std::string& iconName, bool nativeSize,
                  ItemColor color = ItemColor::Unknown, Engine::Vector3* landing = nullptr,
                  std::function<void()> after = nullptr);

} // namespace GoalParts
} // namespace Match3
