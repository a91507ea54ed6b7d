/*
 * Stores the pieces of each cell, routes hits to them and links the cells into a field. Layer
 * reads and writes first resolve the anchor, so a cell covered by a 2x2 piece acts on the anchor's
 * pieces. Each layer setter keeps two links in step, the slot's field and the piece's own `slot`,
 * and raises `dirty`. InitializeAll has to run once the field is complete, because neighbours,
 * falling targets and the active flag that Hit checks are set there.
 */
#include "src/board/Slot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "src/board/BoardHooks.h"
#include "src/board/ContentAnimator.h"
#include "src/board/IBlock.h"
#include "src/board/ICage.h"
#include "src/board/IChip.h"
#include "src/board/ISlotMask.h"
#include "src/board/ISlotModifier.h"
#include "src/board/Project.h"
#include "src/board/SlotOrdering.h"
#include "src/board/kit/Utils.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/ui/SpriteComponents.h"

namespace Match3 {

SlotMap Slot::all;
SlotMap Slot::allActive;
bool Slot::dirty = false;
SlotLocks Slot::s_locks;

namespace {

Slot* SlotOf(const ISlotContent* item) { return item ? item->slot.Get() : nullptr; }
void SetSlotOf(ISlotContent* item, Slot* slot) {
    if (item) item->slot = Engine::Handle<Slot>(slot);
}

// Does nothing when either side lacks a game object; the setters still record the piece in its
// layer then.
void Reparent(ISlotContent* item, Slot* slot) {
    if (item && item->gameObject() && slot && slot->gameObject())
        item->gameObject()->SetParent(slot->gameObject(), true);
}

template <class T>
bool Is(const ISlotContent* item) {
    return Engine::FastCast<const T>(item) != nullptr;
}

} // namespace

// --- layers ---------------------------------------------------------------------------------

Slot* Slot::Anchor() {
    // An uncovered cell is its own anchor, so callers need not ask whether the cell is covered.
    Slot* at = this;
    // Bounded: a colonizer chain longer than the board would be a broken link, not a deeper cover.
    for (size_t hops = 0; at->m_colonizer && hops <= all.size() + 1; ++hops) at = at->m_colonizer.Get();
    return at;
}

const Slot* Slot::Anchor() const { return const_cast<Slot*>(this)->Anchor(); }

// Only these four layers are redirected. The modifier list is not: Content and GetModifier read
// the list of the cell they are called on, while Hit uses the anchor's.
ISlotMask* Slot::mask() const { return Anchor()->m_mask.Get(); }
ICage* Slot::cage() const { return Anchor()->m_cage.Get(); }
IBlock* Slot::block() const { return Anchor()->m_block.Get(); }
IChip* Slot::chip() const { return Anchor()->m_chip.Get(); }

void Slot::SetMask(ISlotMask* value) {
    Slot* self = Anchor();
    dirty = true;
    if (!value) {
        SetSlotOf(self->m_mask.Get(), nullptr);
        self->m_mask.Reset();
        return;
    }
    // The piece leaves its previous slot before it enters this one. SetMask(nullptr) over there
    // also clears the piece's back reference, so the new reference has to be written last or it
    // would be wiped.
    if (Slot* other = SlotOf(value); other && other != self) other->SetMask(nullptr);
    SetSlotOf(value, nullptr);
    self->m_mask = value;
    Reparent(value, self);
    SetSlotOf(value, self);
}

void Slot::SetCage(ICage* value) {
    Slot* self = Anchor();
    dirty = true;
    if (!value) {
        SetSlotOf(self->m_cage.Get(), nullptr);
        self->m_cage.Reset();
        return;
    }
    if (Slot* other = SlotOf(value); other && other != self) other->SetCage(nullptr);
    SetSlotOf(value, nullptr);
    self->m_cage = value;
    Reparent(value, self);
    SetSlotOf(value, self);
    // A cage that cannot hold a chip empties the layers beneath it. The chip and block are only
    // unlinked from the slot; nothing here kills them.
    if (!value->CanItContainChip()) {
        self->SetChip(nullptr);
        self->SetBlock(nullptr);
    }
    SetRenderOrderLayer(value->transform(), self->position.y, 6);
}

void Slot::SetBlock(IBlock* value) {
    Slot* self = Anchor();
    dirty = true;
    if (!value) {
        SetSlotOf(self->m_block.Get(), nullptr);
        self->m_block.Reset();
        return;
    }
    if (Slot* other = SlotOf(value); other && other != self) other->SetBlock(nullptr);
    SetSlotOf(value, nullptr);
    self->m_block = value;
    Reparent(value, self);
    SetSlotOf(value, self);
    // The same rule one layer down: a block that cannot share its cell pushes the chip out,
    // unlinked but not killed.
    if (!value->CanItContainChip()) self->SetChip(nullptr);
    SetRenderOrderLayer(value->transform(), self->position.y, 0);
}

void Slot::SetChip(IChip* value) {
    Slot* self = Anchor();
    dirty = true;
    // A replaced chip loses its back reference here, so it no longer claims a slot that holds
    // another chip. Setting the same chip again leaves it alone.
    if (IChip* old = self->m_chip.Get(); old && old != value) SetSlotOf(old, nullptr);
    if (!value) {
        self->m_chip.Reset();
        return;
    }
    self->m_chip = value;
    Reparent(value, self);
    // The previous slot is cleared only if it still holds this chip; another chip may have taken
    // the place already and must stay. The call also empties the chip's `slot`, which is why the
    // next line comes after it.
    if (Slot* other = SlotOf(value); other && other != self && other->m_chip.Get() == value) other->SetChip(nullptr);
    SetSlotOf(value, self);
    self->OrderChip(value);
}

void Slot::OrderChip(IChip* chip) {
    if (!chip) return;
    // Special chips are sorted as if they stood two rows higher, so one in row 3 is drawn with the
    // order of row 5 and covers ordinary neighbours.
    const bool special = Is<IMixable>(chip) || Is<IBomb>(chip) || Is<IBigSize>(chip) || Is<IGoalExclusive>(chip);
    SetRenderOrderLayer(chip->transform(), position.y + (special ? 2 : 0), 0);
    chip->RefreshChainLayer();
}

// Answers the uppermost piece, in the same order of precedence that Hit uses. Modifiers are left
// out, so a slot holding nothing else answers null.
ISlotContent* Slot::GetCurrentContent() const {
    if (ISlotMask* m = mask()) return m;
    if (ICage* c = cage()) return c;
    if (IBlock* b = block()) return b;
    return chip();
}

std::vector<ISlotContent*> Slot::Content() const {
    std::vector<ISlotContent*> out;
    if (IBlock* b = block()) out.push_back(b);
    if (IChip* c = chip()) out.push_back(c);
    for (const auto& m : modifiers)
        if (m) out.push_back(m.Get());
    return out;
}

ItemColor Slot::color() const {
    // A block hides the colour beneath it: an uncoloured block answers Unknown even when a
    // coloured chip shares the cell.
    if (IBlock* b = block()) {
        auto* colored = Engine::FastCast<IColored>(b);
        return colored ? colored->color() : ItemColor::Unknown;
    }
    auto* colored = Engine::FastCast<IColored>(chip());
    return colored ? colored->color() : ItemColor::Unknown;
}

const std::type_info* Slot::GetCurrentType() const {
    if (IBlock* b = block()) return &typeid(*b);
    if (IChip* c = chip()) return &typeid(*c);
    return nullptr;
}

bool Slot::CheckModifier(const std::function<bool(ISlotModifier*)>& condition) const {
    return GetModifier(condition) != nullptr;
}

ISlotModifier* Slot::GetModifier(const std::function<bool(ISlotModifier*)>& condition) const {
    for (const auto& m : modifiers)
        if (m && condition(m.Get())) return m.Get();
    return nullptr;
}

// --- placement ------------------------------------------------------------------------------

void Slot::AttachContent(ISlotContent* item) {
    dirty = true;
    if (!item) return;
    const int row = position.y;
    // The first matching type decides the layer. Pieces that implement ISortingLayer order their
    // own sprites from the row, except cages and modifiers, which are ordered here.
    if (auto* m = Engine::FastCast<ISlotMask>(item)) {
        SetMask(m);
        if (auto* own = Engine::FastCast<ISortingLayer>(item)) own->sortingLayer(row);
        else SetRenderOrderLayer(item->transform(), row, 0);
    } else if (auto* c = Engine::FastCast<ICage>(item)) {
        SetCage(c);
        SetRenderOrderLayer(item->transform(), row, 6);
    } else if (auto* ch = Engine::FastCast<IChip>(item)) {
        // The caller has placed the chip (parent and `slot`); this cell's own layer takes it as it is.
        m_chip = ch;
        if (auto* own = Engine::FastCast<ISortingLayer>(item)) own->sortingLayer(row);
        else OrderChip(ch);
    } else if (auto* b = Engine::FastCast<IBlock>(item)) {
        SetBlock(b);
        if (auto* own = Engine::FastCast<ISortingLayer>(item)) own->sortingLayer(row);
        else SetRenderOrderLayer(item->transform(), row, 0);
    } else if (auto* mod = Engine::FastCast<ISlotModifier>(item)) {
        // Attaching the same modifier twice keeps one entry. All modifiers of the slot are then
        // sorted ten rows up, so in row 2 they are drawn with the order of row 12.
        if (std::none_of(modifiers.begin(), modifiers.end(), [&](const auto& h) { return h.Get() == mod; }))
            modifiers.emplace_back(mod);
        for (const auto& h : modifiers)
            if (h) SetRenderOrderLayer(h->transform(), row + 10, 0);
    }
}

void Slot::DetachContent(ISlotContent* item) {
    if (!item) return;
    if (auto* m = Engine::FastCast<ISlotMask>(item)) {
        // The layer is cleared only if it still holds this very piece, so a late detach cannot
        // remove a successor. The other branches check the same way.
        if (mask() == m) SetMask(nullptr);
    } else if (auto* c = Engine::FastCast<ICage>(item)) {
        if (cage() == c) SetCage(nullptr);
    } else if (auto* ch = Engine::FastCast<IChip>(item)) {
        // This cell's own field, as AttachContent stored it.
        if (m_chip.Get() == ch) {
            dirty = true;
            SetSlotOf(ch, nullptr);
            m_chip.Reset();
        }
        // The cells a big piece covered have to be freed with it, or their layer reads would keep
        // landing on this slot.
        if (Is<IBigSize>(item)) clearColonies();
    } else if (auto* b = Engine::FastCast<IBlock>(item)) {
        if (block() == b) SetBlock(nullptr);
        if (Is<IBigSize>(item)) clearColonies();
    } else if (auto* mod = Engine::FastCast<ISlotModifier>(item)) {
        modifiers.erase(std::remove_if(modifiers.begin(), modifiers.end(),
                                       [&](const auto& h) { return h.Get() == mod; }),
                        modifiers.end());
    }
}

void Slot::SetColonizer(Slot* anchor) {
    if (!anchor) {
        // Null cuts only this cell's own link; the former anchor still lists the cell in Colonies.
        m_colonizer.Reset();
        return;
    }
    m_colonizer = anchor;
    if (std::none_of(anchor->Colonies.begin(), anchor->Colonies.end(), [&](const auto& h) { return h.Get() == this; }))
        anchor->Colonies.emplace_back(this);
}

void Slot::clearColonies() {
    // The links are cut before the list is emptied, since the list is the anchor's only way to
    // reach the covered cells.
    for (const auto& colony : Colonies)
        if (colony) colony->m_colonizer.Reset();
    Colonies.clear();
}

// --- hits -----------------------------------------------------------------------------------

int Slot::Hit(HitReason reason, ILiveContent* from) {
    // The anchor's active flag decides, not that of the covered cell that was struck.
    Slot* self = Anchor();
    if (!self->isActiveSlot) return 0;
    // Counted for each call that reaches an active slot, before any layer is looked at, so a hit
    // that earns 0 counts too.
    if (reason == HitReason::BombExplosion) BoardHooks::Get().addLevelCounter("TotalBoostEffect", 1);
    self->OnUnpress();
    if (ISlotMask* m = self->mask()) return m->Hit(reason, from, false);
    // A condemned cage still absorbs the hit: it answers 0 and the block or chip beneath stays
    // untouched.
    if (ICage* c = self->cage()) return c->willbeDestroyed ? 0 : c->Hit(reason, from, false);
    if (IBlock* b = self->block()) return b->Hit(reason, from, false);
    int sum = 0;
    // Copied: a modifier's hit may detach it.
    const auto mods = self->modifiers;
    for (const auto& m : mods)
        if (m) sum += m->Hit(reason, from, false);
    // The chip is looked up after the modifiers were hit, so one that they removed is not hit.
    // Rewards add up: modifiers paying 10 and 20 and a chip paying 30 answer 60.
    if (IChip* c = self->chip()) sum += c->Hit(reason, from, false);
    return sum;
}

void Slot::HitAndScore(HitReason reason, ILiveContent* from) {
    // The position is this cell's own, even when the hit lands on an anchor elsewhere.
    const Engine::Vector3 at = transform()->Position();
    const int reward = Hit(reason, from);
    BoardHooks::Get().showScore(at, reward, color(), 1.0f);
}

void Slot::HitAndScore() { HitAndScore(HitReason::Unknown, nullptr); }

// --- press and highlight --------------------------------------------------------------------

void Slot::OnPress() {
    // The flag makes repeated presses harmless: the piece hears of the first only, until OnUnpress
    // clears it. Hit relies on the matching test there to end a press without checking for one.
    if (isPressed) return;
    isPressed = true;
    if (IBlock* b = block()) b->OnPress();
    else if (IChip* c = chip()) c->OnPress();
}

void Slot::OnUnpress() {
    if (!isPressed) return;
    isPressed = false;
    if (IBlock* b = block()) b->OnUnpress();
    else if (IChip* c = chip()) c->OnUnpress();
}

void Slot::Highlight() {
    const ItemColor c = color();
    // Universal and Unknown have no tint of their own here, so the highlight keeps its last colour
    // while the animation still plays.
    if (ItemColorUtils::IsPhysicalColor(c) && highlight) highlight->SetColor(c, false);
    if (animator) animator->Play("Highlight");
}

void Slot::Unlight() {
    if (animator) animator->Play("Unlight");
}

std::vector<std::string> Slot::GetAnimationNames() { return {"Highlight", "Unlight"}; }

// --- lookup and geometry --------------------------------------------------------------------

Slot* Slot::operator[](Side side) const {
    auto it = nearSlot.find(side);
    if (it == nearSlot.end())
        throw std::out_of_range("slot " + position.ToString() + " has no neighbour entry for side " +
                                std::to_string(static_cast<int>(side)));
    return it->second.Get();
}

void Slot::InitializeAll() {
    const std::vector<Slot*> slots = all.Slots();
    // Every cell gets its neighbours before the first falling target is computed, so no slot is
    // worked out against a half-linked field. Cycles can be looked for only after that, once all
    // targets exist.
    for (Slot* slot : slots) {
        slot->nearSlot.clear();
        for (Side side : Utils::allSides) slot->nearSlot[side] = all.Get(slot->position + side);
        // With this entry, looking up Side::Null answers null instead of throwing.
        slot->nearSlot[Side::Null] = nullptr;
    }
    for (Slot* slot : slots) slot->CulculateFallingSlot();
    BreakFallingCycles();
    CalculateActiveSlots();
    s_locks.DropWeak();
}

void Slot::CalculateActiveSlots() {
    // Outside a level session there is no area: every slot is active.
    const std::optional<area> active = BoardHooks::Get().activeArea();
    allActive.Clear();
    for (const auto& [pos, handle] : all)
        if (handle && (!active || active->IsItInclude(pos))) allActive.Set(pos, handle.Get());
    // All flags drop first, so a slot that has left the area since the last call stops taking
    // hits.
    for (Slot* slot : all.Slots()) slot->isActiveSlot = false;
    for (Slot* slot : allActive.Slots()) slot->isActiveSlot = true;
}

void Slot::SetRenderOrderLayer(Engine::Transform* t, int y, int innerLayer) {
    if (!t || !t->gameObject()) return;
    // The sprite index keeps a piece's own sprites in order. By the formula in Slot.h, a cage
    // (inner layer 6) in row 2 starts at 66 and its third sprite gets 68. Rows are 30 apart, so a
    // 31st sprite would reach into the next row.
    const auto sprites = t->gameObject()->GetComponentsInChildren<Engine::SpriteRenderer>(true);
    for (size_t i = 0; i < sprites.size(); ++i)
        sprites[i]->SetSortingOrder(SortingOrderOf(innerLayer, y, static_cast<int>(i)));
}

std::vector<Slot*>& Slot::OrderSlot(std::vector<Slot*>& list) {
    return OrderByRows(list, [](const Slot* s) { return s->position; });
}

std::vector<Slot*>& Slot::DisruptTheOrder(std::vector<Slot*>& list) {
    return Disrupt(list, [](int min, int max) { return Engine::Random::Range(min, max); });
}

// --- lifecycle ------------------------------------------------------------------------------

void Slot::Initialize() {
    ILiveContent::Initialize();
    animator = GetComponent<ContentAnimator>();
    // Touch control finds the tapped slot by a point query on this square.
    auto* box = GetComponent<Engine::BoxCollider2D>();
    // A collider the object already has is reused and only resized.
    if (!box) box = gameObject()->AddComponent<Engine::BoxCollider2D>();
    // A side equal to the distance between slot centres makes neighbouring squares meet without
    // gaps. Project sets its play value when enabled, so a slot initialized earlier would take the
    // authored one.
    const float side = Project::main() ? Project::main()->slot_offset : 0.77f;
    box->SetSize(Engine::Vector2(side, side));
}

void Slot::Reset() {
    ILiveContent::Reset();
    Colonies.clear();
    m_colonizer.Reset();
    m_cage.Reset();
    gravity = true;
    // Hits on the slot answer 0 from here until CalculateActiveSlots raises the flag again.
    isActiveSlot = false;
}

LV_REGISTER_COMPONENT(Slot)

} // namespace Match3
