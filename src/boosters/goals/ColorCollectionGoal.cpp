/*
 * Counts destroyed chips down per colour, with one counter for each colour. SetInfo turns the
 * design's entries into targets in the session's colours, the destroy event lowers them, and
 * GetCurrentCounters makes the counters that the flights later aim at. SetInfo has to come before
 * GetCurrentCounters, which makes its counters from the colour targets. ColourProblem puts the
 * colour mask question of SetInfo to a bare record, so a mismatch can be found without a goal
 * object.
 */
#include "src/boosters/goals/ColorCollectionGoal.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/app/EventManager.h"
#include "src/board/BoardHooks.h"
#include "src/board/Content.h"
#include "src/board/ISlotContent.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/boosters/goals/GoalParts.h"
#include "src/boosters/goals/GoalTables.h"
#include "src/boosters/goals/TargetCounterColor.h"
#include "src/pieces/SimpleChip.h"
#include "src/rules/SessionInfo.h"

LV_REGISTER_COMPONENT(Match3::ColorCollectionGoal)

namespace Match3 {
namespace {

std::string CountParameter(int i) {
    return "count_" + std::to_string(i);
}

// Icon names end in the lower-case colour, so Red gives "red". The cast to unsigned char is needed
// because tolower is undefined for negative char values.
std::string LowerName(ItemColor color) {
    std::string name = ColorName(color);
    for (char& ch : name)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return name;
}

} // namespace

void ColorCollectionGoal::SetInfo(const LevelGoalInfo& info, SessionInfo* session) {
    ILevelGoal::SetInfo(info, session);
    m_session = session;
    // Subscribing comes before the loop that can throw, so after a failed SetInfo the goal is
    // still listening and OnKill has to release it.
    if (!m_listening) {
        Project::onSlotContentPrepareToDestroy.Add(
            {this, &ColorCollectionGoal::OnSlotContentPrepareToDestroy});
        m_listening = true;
    }
    // A reused goal would otherwise keep colours of its previous level, since Set only adds or
    // replaces and never removes.
    colorTarget = ColorCounts{};
    colorCounters.clear();
    const int colours = goalInfo[TargetColorCount_parameter].Int();
    for (int i = 0; i < colours; ++i) {
        const LevelParameter& entry = goalInfo[CountParameter(i)];
        ItemColor color = entry.ItemColor;
        // The design's colours are translated for this session: if the mask maps Red to Blue, an
        // entry of 20 Red becomes a target of 20 Blue. Without a session the listed colours are
        // used as they are.
        if (session) {
            auto mapped = session->colorMask.find(color);
            if (mapped == session->colorMask.end())
                throw std::runtime_error("ColorCollectionGoal: " + CountParameter(i) + " names " +
                                         ColorName(color) + ", which the level's colour mask does not map");
            color = mapped->second;
        }
        // If two entries map to the same colour, the later total replaces the earlier one; they
        // are not added up.
        colorTarget.Set(color, entry.Int());
    }
}

void ColorCollectionGoal::OnKill() {
    if (m_listening) {
        Project::onSlotContentPrepareToDestroy.Remove(
            {this, &ColorCollectionGoal::OnSlotContentPrepareToDestroy});
        m_listening = false;
    }
    colorCounters.clear();
    ILevelGoal::OnKill();
}

void ColorCollectionGoal::OnSlotContentPrepareToDestroy(ISlotContent* content) {
    auto* chip = dynamic_cast<SimpleChip*>(content);
    auto* colored = dynamic_cast<IColored*>(content);
    // Both casts give null for a null content, so this also covers a missing piece.
    if (!chip || !colored) return;
    const ItemColor color = colored->color();
    // Remaining is 0 for colours the goal does not list, so one test drops both foreign colours
    // and colours already finished.
    if (colorTarget.Remaining(color) < 1) return;
    if (m_session) m_session->AddScorePoint(GoalTables::CollectScore(content->elementId));
    if (!collectionEffect) {
        GoalParts::CountBoostTarget(content);
        colorTarget.Collect(color);
        Control();
        EventManager::Fire(EventManagerType::ColorCollectionGoalArrive);
        return;
    }
    // The count falls when the chip is destroyed, not when its icon lands. With one Red left, a
    // second Red chip destroyed during the first flight is therefore already refused above.
    colorTarget.Collect(color);
    GoalParts::CountBoostTarget(content);
    TargetCounterColor* live = nullptr;
    // Stays null when no counter of this colour is held.
    for (auto& [c, held] : colorCounters)
        if (c == color) live = held.Get();
    // The flight is made by the fixed flightName; collectionEffect only decides whether there is a
    // flight. The arrive event is fired from the callback here, while the path without a flight
    // fires it at once.
    GoalParts::FlyToCounter(this, content, live, flightName,
                            GoalTables::GoalIcon(goalInfo.goalId) + LowerName(color), false, color, nullptr,
                            [] { EventManager::Fire(EventManagerType::ColorCollectionGoalArrive); });
}

std::string ColorCollectionGoal::ColourProblem(const LevelGoalInfo& info,
                                               const std::map<ItemColor, ItemColor>& mask) {
    // A record without the colour count is not a colour goal's, so there is nothing to object to.
    if (!info.HasParameter(TargetColorCount_parameter)) return {};
    // The lookups by name are made on a copy, which leaves the caller's const record untouched.
    LevelGoalInfo copy = info;
    const int colours = copy[TargetColorCount_parameter].Int();
    for (int i = 0; i < colours && i < 64; ++i) {
        const ItemColor color = copy[CountParameter(i)].ItemColor;
        if (!mask.contains(color))
            return "goal '" + info.prefabName + "': " + CountParameter(i) + " names " + ColorName(color) +
                   ", which the level's colour mask does not map";
    }
    return {};
}

std::vector<std::string> ColorCollectionGoal::MissingParts() const {
    std::vector<std::string> missing;
    if (!counter) missing.push_back("counter");
    if (!collectionEffect) missing.push_back("collectionEffect");
    return missing;
}

void ColorCollectionGoal::ShowValue(TargetCounter* counter) {
    auto* colourCounter = dynamic_cast<TargetCounterColor*>(counter);
    if (!colourCounter) return;
    // The counter brings only its colour and the number is looked up here, so the same method
    // serves live counters and preview counters.
    const int remaining = colorTarget.Remaining(colourCounter->color());
    if (remaining > 0)
        counter->ShowValue(std::to_string(remaining), true);
    else
        counter->Complete();
}

TargetCounterColor* ColorCollectionGoal::NewCounter(ItemColor color) {
    if (!counter) return nullptr;
    auto* c = Content::Emit<TargetCounterColor>(counter->Root().name, ContentType::TargetCounter);
    if (!c) return nullptr;
    c->SetGoal(this);
    c->SetColor(color);
    return c;
}

std::vector<TargetCounter*> ColorCollectionGoal::GetCurrentCounters(SessionInfo*, bool isTarget) {
    std::vector<TargetCounter*> made;
    // Only the target counters are remembered for flights. A call with isTarget false makes
    // additional counters and leaves the remembered ones in place.
    if (isTarget) colorCounters.clear();
    for (const auto& entry : colorTarget.Entries()) {
        TargetCounterColor* c = NewCounter(entry.color);
        if (!c) continue;
        made.push_back(c);
        if (isTarget) colorCounters.emplace_back(entry.color, c);
    }
    return made;
}

std::vector<TargetCounter*> ColorCollectionGoal::GetPreviewCounters(ILevelGoal* goal, const LevelDesign&,
                                                                    LevelGoalInfo& info, PreviewType type) {
    std::vector<TargetCounter*> made;
    if (type == PreviewType::Current) {
        // The progress lives in the goal being played, not in this one, so the running goal
        // supplies both the colours and the values.
        auto* running = dynamic_cast<ColorCollectionGoal*>(goal);
        if (!running) return made;
        for (const auto& entry : running->colorTarget.Entries())
            if (TargetCounterColor* c = NewCounter(entry.color)) {
                running->ShowValue(c);
                made.push_back(c);
            }
        return made;
    }
    // Designs list their colours under "targetColorCount", each entry with its own colour; entries
    // without a physical colour take the colour list's order.
    const int colours = info.HasParameter(TargetColorCount_parameter) ? info[TargetColorCount_parameter].Int()
                                                                      : info[targetCount_parameter].Int();
    const auto& physical = ItemColorUtils::physiscalColors;
    // The bound on the colour list keeps physical[i] in range whatever count the design gives.
    for (int i = 0; i < colours && i < static_cast<int>(physical.size()); ++i) {
        const LevelParameter& entry = info[CountParameter(i)];
        const int value = entry.Int();
        if (value <= 0) continue;
        // The fallback goes by the entry's own index: the entry at i = 2 without a physical colour
        // takes physical[2], even if an earlier entry was skipped for having no count.
        const ItemColor color =
            ItemColorUtils::IsPhysicalColor(entry.ItemColor) ? entry.ItemColor : physical[i];
        TargetCounterColor* c = NewCounter(color);
        if (!c) continue;
        // Current has returned above, so what is left besides Target is shown as completed
        // counters.
        if (type == PreviewType::Target)
            c->ShowValue(std::to_string(value), true);
        else
            c->Complete();
        made.push_back(c);
    }
    return made;
}

// Rates a slot 3 when its colour is still wanted and its current content can be destroyed,
// otherwise 0.
int ColorCollectionGoal::GetAssess(Slot* slot) {
    if (!slot) return 0;
    const ItemColor color = slot->color();
    if (!ItemColorUtils::IsPhysicalColor(color) || colorTarget.Remaining(color) < 1) return 0;
    ISlotContent* current = slot->GetCurrentContent();
    return current && current->destroyable() ? 3 : 0;
}

} // namespace Match3
