/*
 * Gives the boosters their shared board queries, guarded access to the level's services, and two
 * scope guards. The queries return raw slot pointers, which are good for immediate use; a routine
 * that waits turns them into weak handles with Handles and back with Live. Several service calls
 * do nothing or return null without a field, session, runner or open tables, so a board can run on
 * its own. HeldCells and TargetWait undo their work in their destructors, and ending them early by
 * hand is allowed.
 */
#include "src/boosters/BoosterSupport.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "src/board/BoardHooks.h"
#include "src/board/IChip.h"
#include "src/board/ISlotContent.h"
#include "src/board/ItemColor.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/field/FieldAssistant.h"
#include "src/board/kit/Utils.h"
#include "src/pieces/IngredientChip.h"
#include "src/rules/BoosterAssistant.h"
#include "src/rules/LevelRule.h"
#include "src/rules/RuleSeams.h"
#include "src/rules/SessionInfo.h"
#include "src/tables/Table.h"
#include "src/ui/SoundPlay.h"

namespace Match3 {

namespace BoosterSupport {

// The bomb test comes before the colour test, so a coloured bomb is refused too. An active slot
// without content is no target.
bool IsStrikeTarget(Slot* slot, bool refuseIngredients) {
    if (!slot || !slot->isActiveSlot) return false;
    ISlotContent* content = slot->GetCurrentContent();
    if (!content || dynamic_cast<IBomb*>(content)) return false;
    const bool colored = ItemColorUtils::IsPhysicalColor(slot->color());
    if (!colored && !dynamic_cast<IDestroyable*>(content)) return false;
    // Big ingredients are ingredients too.
    if (refuseIngredients && dynamic_cast<IngredientChip*>(content)) return false;
    return true;
}

std::vector<Slot*> StrikeTargets(bool refuseIngredients) {
    std::vector<Slot*> targets;
    for (Slot* slot : Slot::allActive.Slots())
        if (IsStrikeTarget(slot, refuseIngredients)) targets.push_back(slot);
    return targets;
}

// The last entry is the top slot, which Anchor uses to place its effect.
std::vector<Slot*> ColumnBottomFirst(int x) {
    std::vector<Slot*> column;
    for (Slot* slot : Slot::allActive.Slots())
        if (slot->x() == x) column.push_back(slot);
    std::stable_sort(column.begin(), column.end(), [](Slot* a, Slot* b) { return a->y() < b->y(); });
    return column;
}

std::vector<Slot*> RowByColumn(int y) {
    std::vector<Slot*> row;
    for (Slot* slot : Slot::allActive.Slots())
        if (slot->y() == y) row.push_back(slot);
    std::stable_sort(row.begin(), row.end(), [](Slot* a, Slot* b) { return a->x() < b->x(); });
    return row;
}

// The centre is added without asking whether it is active; the neighbours come from the active
// slots alone. In the corner of a full board this gives 4 slots, in the middle 9.
std::vector<Slot*> BlastArea(Slot* centre) {
    std::vector<Slot*> covered;
    if (!centre) return covered;
    covered.push_back(centre);
    for (Side side : Utils::allSides) {
        Slot* near = Slot::allActive.Get(centre->position + Utils::ToInt2(side));
        if (near) covered.push_back(near);
    }
    return covered;
}

int LevelWidth() {
    if (LevelDesign* design = BoardHooks::Get().design()) return design->width();
    // Without a design the width comes from the slots, inactive ones included: a highest x of 6
    // gives 7, and no slots give 0.
    int width = 0;
    for (Slot* slot : Slot::all.Slots()) width = std::max(width, slot->x() + 1);
    return width;
}

std::vector<Engine::Handle<Slot>> Handles(const std::vector<Slot*>& slots) {
    return std::vector<Engine::Handle<Slot>>(slots.begin(), slots.end());
}

// Keeps the order but drops dead slots, so an index here need not match the index in the list of
// handles.
std::vector<Slot*> Live(const std::vector<Engine::Handle<Slot>>& slots) {
    std::vector<Slot*> live;
    for (const Engine::Handle<Slot>& slot : slots)
        if (Slot* s = slot.Get()) live.push_back(s);
    return live;
}

ISlotContent* AddPiece(int elementId, Slot* slot) {
    FieldAssistant* field = FieldAssistant::main();
    if (!field) return nullptr;
    // The chips are noted before the Add, since a replaced chip has left the live list afterwards
    // and could not be found there. Handles cover chips destroyed outright meanwhile.
    std::vector<Engine::Handle<IChip>> before;
    for (IChip* chip : ILiveContent::GetAll<IChip>()) before.emplace_back(chip);
    ISlotContent* placed = field->Add(elementId, slot, ItemColor::Unknown, HitReason::Unknown);
    const std::vector<ILiveContent*>& live = ILiveContent::all();
    for (const Engine::Handle<IChip>& chip : before)
        if (IChip* gone = chip.Get(); gone && std::find(live.begin(), live.end(), gone) == live.end())
            gone->StopAllCoroutines();
    return placed;
}

SpecialIds Specials() {
    SpecialIds ids;
    if (!Framework::Tables::RegistryIsOpen()) return ids;
    // A lookup that throws leaves the ids not yet read at their defaults: if the bomb lookup
    // fails, rocket comes from the table, while bomb stays 38 and disco 39.
    try {
        ids.rocket = Table::MatchElementId.HorVGrayBomb();
        ids.bomb = Table::MatchElementId.GrayBomb();
        ids.disco = Table::MatchElementId.DiscoBomb();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Booster: the element id table: ") + e.what());
    }
    return ids;
}

LevelRule* Rule() {
    SessionInfo* session = SessionInfo::current.get();
    return session ? session->rule.Get() : nullptr;
}

void SetBoosterMode(PlayingMode mode) {
    if (BoosterAssistant* runner = BoosterAssistant::main()) runner->boosterMode = mode;
}

// Empties the optional mode instead of setting a neutral one.
void ClearBoosterMode() {
    if (BoosterAssistant* runner = BoosterAssistant::main()) runner->boosterMode.reset();
}

void AddCounter(const std::string& name) { BoardHooks::Get().addLevelCounter(name, 1); }

void AdvanceGuide(int guideId, int step) { RuleSeams::Get().advanceGuideAt(guideId, step); }

void PlayRowSound(int row) {
    // Without the tables (a board run on its own) there is simply no sound.
    if (!Framework::Tables::RegistryIsOpen()) return;
    try {
        // Two lookups: the effect row names a sound id, and the sound row holds the resource. A
        // missing effect, sound or resource ends in the same error line.
        const auto* effect = Table::EffectAndSound.Get(row);
        const auto* sound = effect ? Table::Sounds.Get(effect->Sound_ID) : nullptr;
        if (!sound || !sound->Sound_Res) {
            Engine::Log::Error("Booster: no sound for effect row " + std::to_string(row));
            return;
        }
        SoundPlay::PlaySFX(*sound->Sound_Res);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("Booster: the sound tables: ") + e.what());
    }
}

Engine::Transform* SceneFolder() {
    FieldAssistant* field = FieldAssistant::main();
    Engine::GameObject* folder = field ? field->sceneFolder.Get() : nullptr;
    return folder ? folder->transform() : nullptr;
}

Engine::GameObject* ShowRowEffect(int row, float time, Engine::Transform* parent, Engine::Vector3 position,
                                  Engine::Vector3 scale, EffectManager::Callback done, int layer, bool autoDestroy) {
    Engine::GameObject* effect =
        EffectManager::Instance().ShowEffectOfRow(row, time, autoDestroy, std::move(done), layer);
    if (!effect) return nullptr;
    // The parent is set before the position, so the world position given holds wherever the parent
    // stands. The scale is local and is therefore relative to the parent.
    if (parent) effect->transform()->SetParent(parent, false);
    effect->transform()->SetPosition(position);
    effect->transform()->SetLocalScale(scale);
    return effect;
}

} // namespace BoosterSupport

HeldCells::HeldCells(const std::vector<Slot*>& slots) { Hold(slots); }

// Null slots are skipped. Repeated calls add up, and Release gives back the cells of them all
// together. Positions are kept instead of slots, so the release does not depend on the slots still
// being alive.
void HeldCells::Hold(const std::vector<Slot*>& slots) {
    std::vector<int2> cells;
    for (Slot* slot : slots)
        if (slot) cells.push_back(slot->position);
    Slot::occupy(cells);
    m_cells.insert(m_cells.end(), cells.begin(), cells.end());
}

void HeldCells::Release() {
    if (m_cells.empty()) return;
    Slot::release(m_cells);
    // Clearing makes a second Release, such as the destructor's after an early one, do nothing;
    // otherwise cells held by someone else by then could be released.
    m_cells.clear();
}

// The targets must not be null, as they are lit without a check. Without a touch control they are
// still lit, but no listener is added.
TargetWait::TargetWait(const std::vector<Slot*>& targets, std::function<void(Slot*)> onClick)
    : m_control(ControlAssistant::main), m_listener(std::move(onClick)) {
    for (Slot* slot : targets) {
        m_targets.push_back(slot);
        slot->Highlight();
    }
    if (ControlAssistant* control = m_control.Get()) {
        // Read before the change to Click, because End needs the earlier mode to restore it.
        m_foundMode = control->GetMode();
        control->ChangeMode(ControlAssistant::ControlMode::Click);
        control->onClick.AddListener(m_listener);
    }
}

void TargetWait::End() {
    // Lets the destructor follow an explicit End without setting the control mode back a second
    // time, which could override a mode chosen in between.
    if (m_ended) return;
    m_ended = true;
    if (ControlAssistant* control = m_control.Get()) {
        control->ChangeMode(m_foundMode);
        control->onClick.RemoveListener(m_listener);
    }
    for (const Engine::Handle<Slot>& slot : m_targets)
        if (Slot* live = slot.Get()) live->Unlight();
}

bool TargetWait::Contains(const Slot* slot) const {
    // Null must be refused first: a dead target's handle also yields null and would count as a
    // match.
    if (!slot) return false;
    return std::any_of(m_targets.begin(), m_targets.end(),
                       [slot](const Engine::Handle<Slot>& t) { return t.Get() == slot; });
}

} // namespace Match3
