/*
 * Hands the mixing of two chips over to one of them. Prepare picks the leading chip and stores its
 * mixing routine; Destroying later takes that routine out and awaits it. Prepare therefore has to
 * come first, and a pair without a leader leaves nothing stored, so Destroying ends at once.
 */
#include "src/pieces/IMixableChipMix.h"

#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Abilities.h"
#include "src/board/ContentSound.h"
#include "src/board/IChip.h"
#include "src/rules/LevelRule.h"

namespace Match3 {

namespace {
constexpr int kMixRow = 11;
} // namespace

IChip* IMixableChipMix::Leader(IChip* firstChip, IChip* secondChip) {
    auto* first = dynamic_cast<IMixable*>(firstChip);
    auto* second = dynamic_cast<IMixable*>(secondChip);
    if (first && second)
        return first->GetMixingLogicPriority() > second->GetMixingLogicPriority() ? firstChip : secondChip;
    if (first) return firstChip;
    if (second) return secondChip;
    return nullptr;
}

void IMixableChipMix::Reset() {
    IChipMix::Reset();
    m_logic.reset();
}

void IMixableChipMix::mixSound() {
    if (sound) StartCoroutine(DelayedSound());
}

Engine::Routine IMixableChipMix::DelayedSound() {
    co_await Engine::WaitForSeconds(0.15f);
    // Looked up again after the wait, since the sound may have gone in the 0.15 seconds.
    if (ContentSound* s = sound.Get()) s->Play(kMixRow);
}

void IMixableChipMix::Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots,
                              IChip* clickChip) {
    m_logic.reset();
    IChip* leader = Leader(firstChip, secondChip);
    if (!leader) {
        // Ends the mix instead of failing the tap: the bombs are still consumed and the move ends.
        LevelRule::MatchLogError(kNotMixable);
        return;
    }
    IChip* other = leader == firstChip ? secondChip : firstChip;
    // The cast cannot give null here, because Leader returns only a chip that has already passed
    // it.
    m_logic.emplace(dynamic_cast<IMixable*>(leader)->Mixing(other, clickChip, std::move(combineSlots)));
}

Engine::Routine IMixableChipMix::Destroying() {
    if (!m_logic) co_return;
    // The routine moves into this coroutine and the member is emptied before the wait, so a Reset
    // or a new Prepare meanwhile cannot destroy the running mix, and a second call finds nothing
    // to run.
    Engine::Routine logic = std::move(*m_logic);
    m_logic.reset();
    co_await logic;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::IMixableChipMix)
