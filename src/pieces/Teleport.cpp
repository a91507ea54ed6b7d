/*
 * Hands the chip resting on the piece's own slot to a target slot named in the level record. Setup
 * checks the target cell and removes the piece when it is unusable; otherwise Bind turns the cell
 * into a slot, at setup or in a later Update once that slot exists. Update waits for the board to
 * be falling and for the delay to pass, then TryPass moves a chip that has come close enough to
 * rest. CanPass is the rule both of them apply.
 */
#include "src/pieces/Teleport.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/BoardHooks.h"
#include "src/board/IBlock.h"
#include "src/board/ICage.h"
#include "src/board/IChip.h"
#include "src/board/ISlotMask.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/design/SlotContent.h"
#include "src/board/design/SlotSettings.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void Teleport::DescribeFields(Engine::FieldSet<Teleport>& f) {
    f.Field("enter", &Teleport::enter);
    f.Field("exit", &Teleport::exit);
    f.Field("delay", &Teleport::delay);
}

void Teleport::Reset() {
    ISlotModifier::Reset();
    // An empty handle makes Bind look the target up again; otherwise a reused piece would keep its
    // former slot.
    target = nullptr;
    // Lies far enough before time zero that the first look is not held back: at time 0 the gap is
    // already 10 against a delay of 0.15.
    lastTime = -10.f;
    // The exit marker went under the last target slot; it comes home with the piece.
    if (Engine::GameObject* marker = exit.Get(); marker && gameObject() && marker->Parent() != gameObject()) {
        marker->SetParent(gameObject(), false);
        marker->transform()->SetLocalPosition(Engine::Vector3{});
    }
}

bool Teleport::IsTagVisible(const SlotSettings& slot) {
    for (const SlotContent& c : slot.content)
        if (c.name == "Teleport") return true;
    return false;
}

namespace {

// The board is built cell by cell, so a target further on in the design has no slot yet: the
// design's own cells decide.
bool OnTheBoard(int2 cell) {
    if (Slot::all.Get(cell)) return true;
    // No slot yet, so the cell counts if the session's design lists it, or the selected design
    // when there is no session design.
    const LevelDesign* design = BoardHooks::Get().design();
    if (!design) design = LevelDesign::selected;
    if (!design) return false;
    for (const SlotSettings& s : design->slots)
        if (s.position == cell) return true;
    return false;
}

} // namespace

void Teleport::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    const LevelParameter* p = info ? FindParameter(info->parameters, "target") : nullptr;
    target_postion = p ? p->Coordinate : int2();
    // A missing parameter, a cell outside the board and the piece's own cell all end the piece
    // here.
    if (!p || !OnTheBoard(target_postion) || (s && s->position == target_postion)) {
        const LevelDesign* design = BoardHooks::Get().design();
        Engine::Log::Error("Level " + std::to_string(design ? design->number : 0) + ", cell " +
                           (s ? s->position.ToString() : std::string("(no cell)")) + ", Teleport: \"target\" " +
                           (p ? target_postion.ToString() : std::string("missing")) +
                           " is no other slot of the board; the teleport is left out");
        if (s) s->DetachContent(this);
        Kill();
        return;
    }
    // The result is ignored because the target slot may not be built yet; Update calls Bind again
    // until it is.
    Bind();
}

Slot* Teleport::Bind() {
    if (Slot* bound = target.Get()) return bound;
    Slot* to = Slot::all.Get(target_postion);
    if (!to) return nullptr;
    target = to;
    if (Engine::GameObject* marker = exit.Get()) {
        marker->SetParent(to->gameObject(), false);
        marker->transform()->SetLocalPosition(Engine::Vector3{});
    }
    return to;
}

bool Teleport::CanPass(const Slot* from, const Slot* to) {
    if (!from || !to || from == to) return false;
    IChip* chip = from->chip();
    if (!chip || chip->willbeDestroyed || chip->destroying() || chip->otherMoving) return false;
    // A caged or covered chip stays where it is held.
    if (from->block() || from->cage() || from->mask()) return false;
    if (to->chip() || to->block() || to->cage() || to->mask()) return false;
    if (chip->IsBigSize()) return false;
    return true;
}

void Teleport::Update() {
    const BoardHooks& hooks = BoardHooks::Get();
    if (!hooks.isPlaying() || !hooks.beginGravity() || hooks.shuffling() || hooks.combinating()) return;
    Slot* from = slot.Get();
    Slot* to = Bind();
    // Tested before the clock, so an empty entrance or an occupied target does not use up the
    // delay.
    if (!CanPass(from, to)) return;
    const float now = static_cast<float>(Engine::Time::GameTime());
    if (now - lastTime < delay) return;
    // Stamped before the attempt, so a look that finds the chip still too far away also costs a
    // full delay.
    lastTime = now;
    TryPass(from, to);
}

void Teleport::TryPass(Slot* from, Slot* to) {
    IChip* chip = from->chip();
    if (!chip || !chip->transform()) return;
    const float offset = Project::main() ? Project::main()->slot_offset : 0.77f;
    const Engine::Vector3 d = chip->transform()->Position() - from->transform()->Position();
    // Compares squared lengths. With an offset of 0.77 the limit is 0.5929 / 6, about 0.099, so
    // the chip must be within roughly 0.31 of the slot's centre.
    if (d.x * d.x + d.y * d.y > offset * offset / 6.f) return;
    if (!CanPass(from, to)) return;
    to->SetChip(chip);
    // Written directly, so the chip jumps to the target instead of travelling across the board.
    chip->transform()->SetPosition(to->transform()->Position());
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Teleport)
