#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "src/board/Slot.h"
#include "src/board/effects/EffectManager.h"
#include "src/rules/ControlAssistant.h"
#include "src/rules/PlayingMode.h"

namespace Engine {
class GameObject;
class Transform;
} // namespace Engine

namespace Match3 {

class LevelRule;

// What the boosters share: which slots they may pick and strike, and their ways into the level
// (the runner's mode, the level record, the guide, sounds and effects). The decisions are plain
// functions over the board's slots so they are tested with small boards.
namespace BoosterSupport {

// The column, row and 3x3 boosters (and the hammer, which also refuses ingredients) may pick an active
// slot whose piece has a real colour or can be destroyed, as long as it is not a bomb.
bool IsStrikeTarget(Slot* slot, bool refuseIngredients);
std::vector<Slot*> StrikeTargets(bool refuseIngredients);
// The active slots of one column, bottom first.
std::vector<Slot*> ColumnBottomFirst(int x);
// The active slots of one row, left to right.
std::vector<Slot*> RowByColumn(int y);
// The slot and those of its eight neighbours that are active, the slot first.
std::vector<Slot*> BlastArea(Slot* centre);
// The level's width (the board's own extent outside a level).
int LevelWidth();

// Weak handles of slots, and the slots still alive among them.
std::vector<Engine::Handle<Slot>> Handles(const std::vector<Slot*>& slots);
std::vector<Slot*> Live(const std::vector<Engine::Handle<Slot>>& slots);

// The field's Add (the field picks the slot when none is given), with the chip it replaces kept from
// running on in its pool: the replaced chip is killed while its falling routine goes on, and that
// routine would kill it a second time once it finds itself without a slot. None when nothing could be
// placed.
ISlotContent* AddPiece(int elementId, Slot* slot);

// The element ids of the three special pieces (rocket, bomb, colour bomb), from the id table when it
// is open.
struct SpecialIds {
    int rocket = 37;
    int bomb = 38;
    int disco = 39;
};
SpecialIds Specials();

LevelRule* Rule();
// The booster runner's mode, lent to the rule while a booster runs.
void SetBoosterMode(PlayingMode mode);
void ClearBoosterMode();
// Raises a counter of the level's record.
void AddCounter(const std::string& name);
void AdvanceGuide(int guideId, int step);
// The sound of an effect-and-sound row; an unknown row or sound is an error line.
void PlayRowSound(int row);
// The parent of the board's objects; none outside a level.
Engine::Transform* SceneFolder();
// The effect of a row, put under `parent` at `position` (world) with `scale`; none when it cannot be
// shown (the effect manager has already said why and called `done`).
Engine::GameObject* ShowRowEffect(int row, float time, Engine::Transform* parent, Engine::Vector3 position,
                                  Engine::Vector3 scale, EffectManager::Callback done = nullptr, int layer = -1,
                                  bool autoDestroy = true);

} // namespace BoosterSupport

// Positions locked against gravity and the refill for as long as it lives, so a routine ended from
// outside still gives them back.
class HeldCells {
public:
    HeldCells() = default;
    explicit HeldCells(const std::vector<Slot*>& slots);
    ~HeldCells() { Release(); }
    HeldCells(const HeldCells&) = delete;
    HeldCells& operator=(const HeldCells&) = delete;
    void Hold(const std::vector<Slot*>& slots);
    void Release();

private:
    std::vector<int2> m_cells;
};

// A booster's wait for a tap: the targets lit, the touch control in Click mode with the booster's
// listener. Ending it (or its going away with a routine ended from outside) puts the control mode
// back to what it found, so an autopilot run stays with the autopilot, removes the listener and
// unlights the targets.
class TargetWait {
public:
    TargetWait(const std::vector<Slot*>& targets, std::function<void(Slot*)> onClick);
    ~TargetWait() { End(); }
    TargetWait(const TargetWait&) = delete;
    TargetWait& operator=(const TargetWait&) = delete;
    void End();
    bool Contains(const Slot* slot) const;

private:
    std::vector<Engine::Handle<Slot>> m_targets;
    Engine::Handle<ControlAssistant> m_control;
    ControlAssistant::ControlMode m_foundMode = ControlAssistant::ControlMode::Regular;
    Engine::UI::Event<Slot*>::Listener m_listener;
    bool m_ended = false;
};

} // namespace Match3
