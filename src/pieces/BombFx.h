#pragma once
#include <exception>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

#include "src/board/ItemColor.h"
#include "src/board/kit/Side.h"
#include "src/board/kit/area.h"
#include "src/board/kit/int2.h"

namespace Engine {
class GameObject;
}

namespace Match3 {

class Slot;
class ContentAnimator;
class ILiveContent;

// What every bomb's explosion does on the live board besides its own pattern: the bonus-phase coins,
// effects and sounds by table row, the active area it may sweep, the colour mask it draws from and
// the error line of a failed step.
namespace BombFx {

// The slots an explosion holds against refills; whatever way the routine ends (also when its piece
// is killed and the routine with it), they are released.
class HeldSlots {
public:
    HeldSlots() = default;
    HeldSlots(const HeldSlots&) = delete;
    HeldSlots& operator=(const HeldSlots&) = delete;
    ~HeldSlots() { ReleaseAll(); }
    void Hold(Slot* slot);
    void ReleaseAll();
    const std::vector<Engine::Handle<Slot>>& slots() const { return m_slots; }

private:
    std::vector<Engine::Handle<Slot>> m_slots;
};

// A looping sound that stops however its owner's routine ends (done, failed or killed).
class LoopSound {
public:
    explicit LoopSound(const std::string& clip);
    LoopSound(const LoopSound&) = delete;
    LoopSound& operator=(const LoopSound&) = delete;
    ~LoopSound() { Stop(); }
    void Stop();
    // Whether a sound was started and has not been stopped.
    bool playing() const { return m_playing; }

    // Every loop started and not yet stopped, over all owners.
    static int Running() { return s_running; }

private:
    Engine::AudioSource m_source;
    bool m_playing = false;
    static inline int s_running = 0;
};

// Whether the level is in its bonus phase now.
bool InBonusPhase();
// In the bonus phase: adds `coins` to the level's clear reward and announces the bonus step at `slot`.
void BonusReward(int coins, Slot* slot);
// A one-shot effect of an effect-and-sound row under `slot` at zero offset and unit scale; `seconds`
// 0 keeps it until recycled. None when the row or its template is missing (an error line says so).
Engine::GameObject* ShowRow(int row, float seconds, Slot* slot, int layer = -1);
// The sound of an effect-and-sound row; nothing without the tables.
void PlayRowSound(int row);
// The level's active area; outside a level the box around the board's slots.
area ActiveArea();
// One of the level's colours (any of the six outside a level).
ItemColor RandomMaskColor();
// Orders every sprite under the piece (hidden ones too) for row `y`: y x 30 + its index + `base`.
void SortRenderers(Engine::GameObject* piece, int y, int base);
// Waits while the animator plays, at most one cycle of its current clip (a looping clip would keep the
// piece for ever).
Engine::Routine WaitAnimator(ContentAnimator* animator);
// Fires a planned sweep: step k's cells are hit `stepSeconds` x k after the start, each with a bomb
// explosion from `hitter`, whatever the frame rate (a long frame fires every step it spans).
Engine::Routine FireSweep(std::vector<std::vector<int2>> steps, float stepSeconds, ILiveContent* hitter);
// The steps of a line sweep from `from`'s cell along `sides`, `offset` lines either side of it, over the
// active slots of the active area; none without a slot.
std::vector<std::vector<int2>> PlanLineSweep(const Slot* from, const std::vector<Side>& sides, int offset);
// The active slots a planned sweep hits, step by step.
std::vector<Slot*> SweepSlots(const std::vector<std::vector<int2>>& steps);
// The error line of a step of an explosion that failed.
void LogStepError(const std::exception& e);
// An error line naming the piece's cell (outside input gave a value the piece cannot show).
void LogInputError(const Slot* slot, const std::string& piece, const std::string& what);

} // namespace BombFx

} // namespace Match3
