/*
 * Soot listens for slot contents about to be destroyed and turns a neighbour that counts into a
 * hit on its own slot. Hit raises the static crushed flag, which is shared by every soot and read
 * by SlimeReaction::React: while it is up, no spread happens. Otherwise React gathers the soot
 * slots, filters their straight neighbours through Candidates, takes the chip out of one random
 * candidate and has the field add new soot there.
 */
#include "src/pieces/Slime.h"

#include <algorithm>
#include <exception>

#include "engine/anim/TransformTweens.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentSound.h"
#include "src/board/IChip.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/field/FieldAssistant.h"
#include "src/board/kit/Utils.h"
#include "src/pieces/BombFx.h"
#include "src/pieces/PieceSupport.h"
#include "src/pieces/SimpleChip.h"
#include "src/tables/Table.h"

namespace Match3 {

void Slime::Initialize() {
    IBlock::Initialize();
    // Removing before adding leaves one subscription even if Initialize runs again without an
    // OnKill in between; a second one would run the handler twice for one event.
    Project::onSlotContentPrepareToDestroy.Remove({this, &Slime::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &Slime::OnContentDestroyed});
}

void Slime::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &Slime::OnContentDestroyed});
    IBlock::OnKill();
}

void Slime::Setup(Slot* s, const SlotContent* content) {
    IBlock::Setup(s, content);
    if (s) Slot::SetRenderOrderLayer(transform(), s->position.y, 0);
}

int Slime::Hit(HitReason reason, ILiveContent*, bool) {
    // Raised before the base handles the hit and whatever it returns, so any hit on any soot holds
    // back the spread.
    crushed = true;
    return IBlock::Hit(reason, nullptr, false);
}

void Slime::OnContentDestroyed(ISlotContent* content) {
    if (!content || content == this || destroying()) return;
    Slot* own = slot.Get();
    if (!own || !Neighbours::Counts(Neighbours::Describe(content), own->position, NeighbourRule{})) return;
    own->HitAndScore(HitReason::Unknown, nullptr);
}

Engine::Routine Slime::Destroying() {
    try {
        if (ContentSound* s = sound.Get()) s->Play(kBreakRow);
        PieceFx::ShowRow(kBreakRow, kEffectSeconds, slot.Get());
    } catch (const std::exception& e) {
        BombFx::LogStepError(e);
    }
    // Stands outside the try block, so the routine still takes its one frame when the sound or the
    // effect threw.
    co_await Engine::NextFrame{};
}

std::vector<Slot*> SlimeReaction::SlimedSlots() {
    std::vector<Slot*> found;
    for (Slime* slime : Reaction::OnTop<Slime>())
        if (Slot* s = slime->slot.Get()) found.push_back(s);
    return found;
}

std::vector<Slot*> SlimeReaction::Candidates(const std::vector<Slot*>& slimedSlots) {
    std::vector<Slot*> candidates;
    for (Slot* slimed : slimedSlots) {
        if (!slimed) continue;
        for (Side side : Utils::straightSides) {
            auto it = slimed->nearSlot.find(side);
            Slot* next = it == slimed->nearSlot.end() ? nullptr : it->second.Get();
            if (!next || next->cage() || !next->isActiveSlot) continue;
            // No block at all: soot never takes the place of frost, a padlock or any crate.
            if (next->block()) continue;
            IChip* chip = next->chip();
            if (chip && (!dynamic_cast<SimpleChip*>(chip) || Engine::FastCast<IBomb>(chip))) continue;
            if (std::find(slimedSlots.begin(), slimedSlots.end(), next) != slimedSlots.end()) continue;
            // A slot between two soots is reached twice but listed once. With soot at (2,2) and
            // (4,2), the free slot (3,2) is added from the first and skipped from the second, so
            // its odds stay equal to the others'.
            if (std::find(candidates.begin(), candidates.end(), next) != candidates.end()) continue;
            candidates.push_back(next);
        }
    }
    return candidates;
}

Engine::Routine SlimeReaction::React() {
    if (Slime::crushed) co_return;
    const std::vector<Slot*> slimed = SlimedSlots();
    if (slimed.empty()) co_return;
    const std::vector<Slot*> candidates = Candidates(slimed);
    if (candidates.empty()) co_return;
    // Relies on Range leaving out its upper bound, since the index must stay below size(); the
    // empty list has already returned above.
    Slot* chosen = candidates[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())))];
    if (IChip* chip = chosen->chip()) {
        // The slot lets go of the chip before Kill, so it no longer points at a chip that is being
        // removed.
        chosen->SetChip(nullptr);
        chip->Kill();
        // Its falling routine would otherwise find it without a slot and hand it back a second time.
        chip->StopAllCoroutines();
    }
    FieldAssistant* field = FieldAssistant::main();
    ISlotContent* made = field && ::Table::Inited
                             ? field->Add(::Table::MatchElementId.Slime(), chosen, ItemColor::Unknown, HitReason::Unknown)
                             : nullptr;
    if (made) {
        Engine::Transform* t = made->transform();
        t->SetLocalScale(Engine::Vector3::Zero());
        // React does not wait for the tween, so the soot may be gone when it completes; the handle
        // is checked then instead of keeping a raw pointer.
        Engine::Handle<Engine::Transform> grown(t);
        Engine::DOScale(t, 1.0f, kGrowSeconds).OnComplete([grown] {
            if (Engine::Transform* g = grown.Get()) g->SetLocalScale(Engine::Vector3::One());
        });
    }
    try {
        if (ContentSound* s = made ? made->sound.Get() : nullptr) s->Play(kSpreadRow);
        PieceFx::ShowRow(kSpreadRow, kEffectSeconds, chosen);
    } catch (...) {
        // The spread stands without its effect.
    }
    Project::onSlotContentIncreate.Invoke();
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Slime)
