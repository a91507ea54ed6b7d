/*
 * Rearranges the loose coloured chips until the rule finds a possible move. Run gathers chips and
 * their slots in two parallel lists, and Shuffling::Draw tries orders that are placed on the real
 * board and tested there. On success the chips already belong to their new slots, so only their
 * drawn positions still have to follow, at once or over half a second. The rule's shuffling flag
 * stays raised meanwhile.
 */
#include "src/rules/BoardShuffle.h"

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "src/board/Abilities.h"
#include "src/board/IChip.h"
#include "src/board/MoveAnimator.h"
#include "src/board/Slot.h"
#include "src/board/kit/Utils.h"
#include "src/rules/BIMatch.h"
#include "src/rules/LevelRule.h"
#include "src/rules/ShufflePlan.h"
#include "src/tables/RowTable.h"
#include "src/tables/Table.h"
#include "src/ui/SoundPlay.h"

namespace Match3 {

namespace {

void PlayShuffleSound() {
    // Without the tables (a board run on its own) there is simply no sound.
    if (!Framework::Tables::RegistryIsOpen()) return;
    // A sound table that cannot be read is named once here; the move goes on without its sound.
    try {
        const auto* effect = Table::EffectAndSound.Get(58);
        const auto* sound = effect ? Table::Sounds.Get(effect->Sound_ID) : nullptr;
        if (sound && sound->Sound_Res) SoundPlay::PlaySFX(*sound->Sound_Res);
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("LR:the sound tables: ") + e.what());
    }
}

// Takes part only if the slot has no mask and its current content is a chip that is marked
// IShuffled and has a physical colour. Empty slots drop out because the cast of null gives null.
bool Candidate(Slot* slot) {
    if (slot->mask()) return false;
    auto* chip = dynamic_cast<IChip*>(slot->GetCurrentContent());
    if (!chip || !dynamic_cast<IShuffled*>(chip)) return false;
    IColored* colored = chip->colored();
    return colored && ItemColorUtils::IsPhysicalColor(colored->color());
}

// order[j] is the index of the chip that goes to slot j: {2, 0, 1} puts chip 2 in slot 0, chip 0
// in slot 1 and chip 1 in slot 2. It needs an entry for each slot.
void Place(const std::vector<Engine::Handle<IChip>>& chips, const std::vector<Engine::Handle<Slot>>& slots,
           const std::vector<int>& order) {
    // All chips are detached before any is set, so no chip is placed into a slot still holding
    // another one of the group.
    for (auto& chip : chips)
        if (chip && chip->slot) chip->slot->DetachContent(chip.Get());
    for (size_t j = 0; j < slots.size(); ++j)
        if (slots[j] && chips[order[j]]) slots[j]->SetChip(chips[order[j]].Get());
}

} // namespace

Engine::Routine BoardShuffle::Run(LevelRule* rule, bool immediate) {
    // Kept for the check after the wait, when the raw pointer may no longer be valid.
    Engine::Handle<LevelRule> self = rule;
    PlayShuffleSound();
    rule->Log("Shuffle Function Start");
    rule->shuffling = true;
    std::vector<Engine::Handle<IChip>> chips;
    std::vector<Engine::Handle<Slot>> slots;
    for (Slot* slot : Slot::allActive.Slots())
        if (Candidate(slot)) {
            chips.emplace_back(slot->chip());
            slots.emplace_back(slot);
        }
    rule->Log("Shuffle Function, chips count:" + std::to_string(chips.size()));
    // Each trial really moves the chips between slots. The success path does not place them again,
    // so it relies on the last order tried being plan.order.
    const Shuffling::Plan plan = Shuffling::Draw(
        static_cast<int>(chips.size()), [](const std::vector<int>& order) { return Utils::Unsort(order); },
        [&](const std::vector<int>& order) {
            Place(chips, slots, order);
            return rule->IsThereAnyMoves();
        });
    if (!plan.success) {
        // Put back where the chips are drawn: a chip left in another slot would show in the wrong cell.
        Place(chips, slots, plan.order);
        rule->shuffling = false;
        rule->Log("Shuffle Function OVer ,Fail ");
        co_return;
    }
    if (immediate) {
        for (size_t j = 0; j < slots.size(); ++j)
            if (slots[j] && chips[plan.order[j]])
                chips[plan.order[j]]->transform()->SetPosition(slots[j]->transform()->Position());
        rule->shuffling = false;
        rule->Log("Shuffle Function OVer,immediate ,Sucess");
        co_return;
    }
    PlayShuffleSound();
    for (size_t j = 0; j < slots.size(); ++j) {
        IChip* chip = chips[plan.order[j]].Get();
        // A chip is still drawn at its old slot, which shares its index. With {2, 0, 1}, the first
        // pass moves chip 2 from slot 2 to slot 0.
        Slot* from = slots[plan.order[j]].Get();
        if (!chip || !slots[j] || !from) continue;
        MoveAnimator::MoveObject(chip->transform(), from->transform()->Position(),
                                 slots[j]->transform()->Position(), 0.5f);
    }
    rule->Log("Shuffle Function OVer,Sucess");
    // Matches the length of the moves. The flag stays up until they end, and the board's shuffling
    // hook reports it, which also holds back teleports.
    co_await Engine::WaitForSeconds(0.5);
    if (!self) co_return;
    // Only an animated shuffle is counted; failed and immediate ones return earlier.
    if (rule->bIMatch) ++rule->bIMatch->ShuffleTime;
    rule->shuffling = false;
}

} // namespace Match3
