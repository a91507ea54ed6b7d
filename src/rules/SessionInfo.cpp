/*
 * Builds and keeps the state of one level in play. The constructor clones the design, checks it,
 * adds the carried-over moves and fills the colour mask, then Bake loads the rule, sets its move
 * counters and settles the colours in the cloned design. From then on the move counters live in
 * the rule while score, stars and goals live here, and changes to moves or score are announced
 * through EventManager. Goal questions go through static hooks, and each caller copes with a hook
 * that is not installed.
 */
#include "src/rules/SessionInfo.h"

#include <set>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/PlayerPrefs.h"
#include "src/app/EventManager.h"
#include "src/app/EventManagerType.h"
#include "src/board/Project.h"
#include "src/board/kit/Utils.h"
#include "src/rules/ColorBaking.h"
#include "src/rules/RuleLoader.h"

namespace Match3 {

namespace {

void FireBoardEvent(EventManagerType type) {
    EventManager::Fire(type);
}

} // namespace

// The colour count, repeated positions and goals are checked before Bake, so a refused design
// never gets as far as loading a rule.
SessionInfo::SessionInfo(const LevelDesign& source) : _design(source.Clone()) {
    if (_design.colorCount > static_cast<int>(ItemColorUtils::physiscalColors.size()))
        throw std::runtime_error("a session needs colorCount of at most 6, the design has " +
                                 std::to_string(_design.colorCount));
    std::set<int2> positions;
    for (const SlotSettings& slot : _design.slots)
        if (!positions.insert(slot.position).second)
            throw std::runtime_error("a session needs one slot per position; " + slot.position.ToString() +
                                     " is repeated");
    // Bake copies this total into the rule, so it must be complete by then: a design of 20 moves
    // with 5 extra starts with 25 remaining. Clearing ExtraMove keeps a later session from
    // receiving the same moves again.
    _design.movesCount += ExtraMove;
    ExtraMove = 0;
    colorMask.clear();
    // The mask starts as an identity map over the first colorCount physical colours. Its keys also
    // serve as the list of colours that baking may draw from.
    for (int i = 0; i < _design.colorCount; ++i) {
        const ItemColor c = ItemColorUtils::physiscalColors[i];
        colorMask[c] = c;
    }
    if (GoalRecordProblem)
        for (const LevelGoalInfo& goal : _design.goals)
            if (std::string problem = GoalRecordProblem(goal, colorMask); !problem.empty())
                throw std::runtime_error(problem);
    Bake(true);
}

SessionInfo::~SessionInfo() = default;

void SessionInfo::Bake(bool bakeColors) {
    LevelRule* loaded = RuleLoader::Load();
    if (!loaded) throw std::runtime_error("no level rule at " + RulePath);
    // The handle is set before BakeColors runs, because that method asks the rule for colours
    // through it.
    rule = loaded;
    loaded->Initialize();
    loaded->TotalMoves = _design.movesCount;
    loaded->RemainMoves = _design.movesCount;
    loaded->UsedMoves = 0;
    _activeArea = _design.activeArea();
    if (bakeColors) BakeColors();
    // From here on SetDesign and SetMask refuse and return false. The constructor bakes, so a
    // finished session already turns both down.
    baked = true;
}

// `colors` must not be empty: the drawn index is used without a check. The upper bound of the
// range is exclusive.
ItemColor SessionInfo::RandomColor(const std::vector<ItemColor>& colors) {
    return colors[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(colors.size())))];
}

namespace {

// The current content of a designed slot: its block, else its chip.
SlotContent* CurrentOf(SlotSettings& slot) {
    // A block wins wherever it stands in the list, and among chips the first one counts: chip A,
    // block B, chip C gives B. The result points into the slot's content and is null when there is
    // neither.
    SlotContent* chip = nullptr;
    for (SlotContent& content : slot.content) {
        if (content.type == SlotContent::Type::Block) return &content;
        if (content.type == SlotContent::Type::Chip && !chip) chip = &content;
    }
    return chip;
}

std::vector<ItemColor> ToColors(const Baking::ColorList& list) {
    std::vector<ItemColor> colors;
    for (Baking::Color c : list)
        colors.push_back(static_cast<ItemColor>(c));
    return colors;
}

} // namespace

void SessionInfo::BakeColors() {
    Baking::ColorList colors;
    for (const auto& [from, to] : colorMask)
        colors.push_back(static_cast<int>(from));

    // `cells` and `currents` run in parallel, one entry per slot, so that cell i can be written
    // back through currents[i]. The pointers reach into _design, so its slots and contents must
    // not be added or removed until then. A slot without a chip or block keeps its place with a
    // null pointer.
    std::vector<Baking::Cell> cells;
    std::vector<SlotContent*> currents;
    for (SlotSettings& slot : _design.slots) {
        SlotContent* content = CurrentOf(slot);
        Baking::Cell cell{slot.position.x, slot.position.y, content != nullptr, 0, Baking::kUnknown};
        if (content) {
            cell.elementId = content->elementId;
            cell.color = static_cast<int>((*content)["color"].ItemColor);
        }
        cells.push_back(cell);
        currents.push_back(content);
    }

    LevelRule* r = rule.Get();
    Baking::Generation generation = [r](const Baking::ColorList& allowed, const Baking::Nears& nears,
                                        Baking::GenerationType type) -> std::optional<Baking::ColorList> {
        std::vector<std::pair<Side, ItemColor>> sides;
        for (auto [side, color] : nears)
            sides.emplace_back(static_cast<Side>(side), static_cast<ItemColor>(color));
        auto answer = r->ColorGeneration(ToColors(allowed), sides, type);
        if (!answer) return std::nullopt;
        Baking::ColorList list;
        for (ItemColor c : *answer)
            list.push_back(static_cast<int>(c));
        return list;
    };
    Baking::Pick pick = [](const Baking::ColorList& list) {
        return static_cast<int>(RandomColor(ToColors(list)));
    };
    Baking::BakeUnknownColors(cells, colors, generation, pick);
    for (size_t i = 0; i < cells.size(); ++i)
        if (currents[i]) (*currents[i])["color"].ItemColor = static_cast<ItemColor>(cells[i].color);

    // Whatever else still carries an unknown colour gets one of the level's colours.
    for (SlotSettings& slot : _design.slots)
        for (SlotContent& content : slot.content)
            if (content.HasParameter("color") && content["color"].ItemColor == ItemColor::Unknown &&
                !colors.empty())
                content["color"].ItemColor = static_cast<ItemColor>(pick(colors));

    // The mask paints chips and blocks; a physical colour without an entry becomes red.
    std::map<Baking::Color, Baking::Color> mask;
    // Painting comes last because baking works with the mask's keys: with an entry from A to B, a
    // piece baked as A ends up as B. An identity mask leaves the level's colours as they are.
    for (const auto& [from, to] : colorMask)
        mask[static_cast<int>(from)] = static_cast<int>(to);
    for (SlotSettings& slot : _design.slots)
        for (SlotContent& content : slot.content)
            if ((content.type == SlotContent::Type::Chip || content.type == SlotContent::Type::Block) &&
                content.HasParameter("color"))
                content["color"].ItemColor = static_cast<ItemColor>(
                    Baking::Masked(mask, static_cast<int>(content["color"].ItemColor)));
}

int SessionInfo::GetMovesCount() const {
    const LevelRule* r = rule.Get();
    return r ? r->RemainMoves : 0;
}

// Refuses without an event when there is no rule or no move is left. A move burned in Bonus mode
// lowers RemainMoves but does not count as used.
bool SessionInfo::BurnMove() {
    LevelRule* r = rule.Get();
    if (!r || r->RemainMoves < 1) return false;
    r->RemainMoves -= 1;
    if (r->GetMode() != PlayingMode::Bonus) r->UsedMoves += 1;
    FireBoardEvent(EventManagerType::MoveCountChange);
    return true;
}

void SessionInfo::AddMove() {
    if (LevelRule* r = rule.Get()) r->RemainMoves += 1;
    FireBoardEvent(EventManagerType::MoveCountChange);
}

void SessionInfo::AddScorePoint(int points) {
    score += points;
    FireBoardEvent(EventManagerType::ScoreChange);
    // Only a change in the star count raises the event, and once per call: with limits of 100, 200
    // and 300, going from 0 to 250 points jumps to two stars with a single call. starCount is
    // updated first, so listeners see the new value.
    const int stars = GetStarCount();
    if (stars != starCount) {
        starCount = stars;
        Project::onReachedTheStar.Invoke();
    }
}

int SessionInfo::GetStarCount() const {
    // Tested from the highest limit down, so the first match is the answer; a score equal to a
    // limit earns its star.
    if (score >= _design.thirdStarScore) return 3;
    if (score >= _design.secondStarScore) return 2;
    if (score >= _design.firstStarScore) return 1;
    return 0;
}

ILevelGoal* SessionInfo::GetGoal(int goalId) const {
    if (!GoalId) return nullptr;
    for (ILevelGoal* goal : goals)
        if (goal && GoalId(goal) == goalId) return goal;
    return nullptr;
}

// Completion is latched: once true it stays true, even if a goal would later report otherwise. A
// session without goals counts as complete, while one with goals but no installed hook does not.
bool SessionInfo::IsCompleteTarget() {
    if (_isCompleteTarget) return true;
    for (ILevelGoal* goal : goals)
        if (!GoalIsComplete || !GoalIsComplete(goal)) return false;
    _isCompleteTarget = true;
    return true;
}

bool SessionInfo::SetDesign(const LevelDesign& design) {
    if (baked) return false;
    _design = design.Clone();
    return true;
}

bool SessionInfo::SetMask(const std::map<ItemColor, ItemColor>& mask) {
    if (baked) return false;
    colorMask = mask;
    return true;
}

void SessionInfo::RemoveSavedSession() {
    Engine::PlayerPrefs::DeleteKey(sessionSaveKey);
    Engine::PlayerPrefs::Save();
}

} // namespace Match3
