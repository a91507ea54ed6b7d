/*
 * Takes a piece from its placing in a slot through hits to its return to the pool. Hit removes a
 * layer or, when none is left, announces and scores the hit and starts DestroyingRoutine, which
 * marks the piece, runs its own Destroying and ends in Kill. While that work runs, the piece is
 * listed among the gravity lockers, a list shared by pieces and mixes. An entry left behind would
 * outlive its owner, so the routine, OnKill and the destructor each take the piece off it.
 */
#include "src/board/ISlotContent.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/StackTrace.h"
#include "engine/routine/Awaitables.h"
#include "src/board/BoardHooks.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ContentSound.h"
#include "src/board/IChip.h"
#include "src/board/IChipModifier.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/tables/Table.h"
#include "src/ui/SpriteComponents.h"

namespace Match3 {

namespace {
// Does nothing for a content that is not listed, so the several release paths may run one after
// another. One call removes one entry.
void Unlist(std::vector<ILiveContent*>& list, ILiveContent* content) {
    auto it = std::find(list.begin(), list.end(), content);
    if (it != list.end()) list.erase(it);
}
} // namespace

ISlotContent::~ISlotContent() { Unlist(s_gravityLockers, this); }

// Writes both directions of the link, so the modifier can find its carrier; null only empties the
// piece's side.
void ISlotContent::setChipModifier(IChipModifier* modifier) {
    m_chipModifier = modifier;
    if (modifier) modifier->slotContent = this;
}

// Kill calls this before OnKill, so the slot link is left alone here: OnKill still needs it to
// detach the piece.
void ISlotContent::Reset() {
    willbeDestroyed = false;
    otherMoving = false;
    combinating = false;
    m_destroying = false;
    hitReason = HitReason::Unknown;
}

void ISlotContent::Initialize() {
    // Emptied first because the lookup below writes it only when there is an Icon child.
    IconRenderer = nullptr;
    if (Engine::GameObject* go = gameObject()) {
        if (Engine::GameObject* icon = go->FindChild("Icon")) IconRenderer = icon->GetComponent<Engine::SpriteRenderer>();
        animator = go->GetComponent<ContentAnimator>();
        sound = go->GetComponent<ContentSound>();
    }
    // Plays for each life of a pooled piece, not just when its object is first made.
    if (ContentSound* s = sound.Get()) s->Play("Awake");
}

// The destroying routine has already released gravity and the slot when it gets here; a piece
// killed any other way relies on this to do both.
void ISlotContent::OnKill() {
    Unlist(s_gravityLockers, this);
    // A pooled piece must not stay in a slot's layer: the slot would hand it out again (to hits,
    // matching, gravity) while the pool reuses it elsewhere.
    if (Slot* holder = slot.Get()) holder->DetachContent(this);
    slot = nullptr;
}

void ISlotContent::HideCanClickTip() {
    if (ContentAnimator* a = animator.Get())
        if (a->IsPlaying("ChipColor")) a->Stop("ChipColor");
}

void ISlotContent::OnPress() {
    if (ContentAnimator* a = animator.Get()) a->Play("Press");
    if (ContentSound* s = sound.Get()) s->Play("Press");
}

void ISlotContent::OnUnpress() {
    if (ContentAnimator* a = animator.Get()) a->Play("Unpress");
    if (ContentSound* s = sound.Get()) s->Play("Unpress");
}

// A piece without a slot counts as inactive, so Hit ignores it and returns 0.
bool ISlotContent::isActiveContent() const {
    const Slot* holder = slot.Get();
    return holder && holder->isActiveSlot;
}

// Returns the reward of the layer or of the destruction, not the score, which goes to the board
// hooks. A hit that is ignored, or that meets a piece which cannot be destroyed and has no layer
// left to lose, returns 0.
int ISlotContent::Hit(HitReason reason, ILiveContent* from, bool ancestor) {
    IDestroyable* asDestroyable = destroyable();
    if (!isActiveContent() || (asDestroyable && destroying())) return 0;
    // Stored before the layer and event calls below, so whatever they run can read why the piece
    // was hit.
    hitReason = reason;

    if (ILayered* asLayered = layered()) {
        // A piece at layer 2 drops to 1 and returns here with the layer's reward, without the
        // event or a score. At layer 1 it drops to 0 and goes on to the destruction below.
        asLayered->setLayer(asLayered->layer() - 1);
        if (asLayered->layer() >= 1) {
            asLayered->OnChangeLayer(asLayered->layer());
            return asLayered->destroyLayerReward();
        }
    }
    if (asDestroyable) willbeDestroyed = true;

    // Neighbours react here, before anything else happens to the piece.
    Engine::Handle<ISlotContent> self(this);
    Project::onSlotContentPrepareToDestroy.Invoke(this);
    // A listener may have ended the piece during the event; its members must not be touched after
    // that.
    if (!self) return 0;

    // Also a piece that cannot be destroyed scores on every hit.
    // Without the table registry (a board on its own in tests) there is nothing to score.
    int score = 0;
    // With a destroyScore of 10 and a multiplier of 2, a match adds 10 and a bomb or booster adds
    // 20. An element without a table row scores 0.
    if (Table::Inited) {
        if (const auto* row = Table::MatchElement.Get(elementId)) score = row->destroyScore;
        if (reason == HitReason::Booster || reason == HitReason::BombExplosion)
            score *= Table::GameConst.mult_destroy_score();
    }
    BoardHooks::Get().addScorePoint(score);

    if (!asDestroyable) return 0;
    // The routine's first stretch (which sets `destroying`) runs before the hit returns, so a second
    // hit in the same frame finds the piece already going.
    StartCoroutine(DestroyingRoutine());
    return asDestroyable->destroyReward();
}

Engine::Routine ISlotContent::DestroyingRoutine() {
    IDestroyable* asDestroyable = destroyable();
    // A second start ends here, before it could list the piece among the lockers again or kill it
    // twice.
    if (!asDestroyable || m_destroying) co_return;
    // Releases a press still held on the slot while the piece is in it and not yet marked as
    // going.
    if (Slot* holder = slot.Get())
        if (holder->isPressed) holder->OnUnpress();
    m_destroying = true;
    Project::onChipCrush.Invoke();
    OnStartDestroying();
    // The steps above run within the call to Hit. The piece takes its gravity lock only in the
    // next frame; until then m_destroying alone marks it.
    co_await Engine::NextFrame{};

    s_gravityLockers.push_back(this);
    // An error in the effect or in a listener is logged and the routine carries on; otherwise it
    // would end before the steps that release gravity and kill the piece.
    try {
        if (destroyCompleteEffectName) PlayDestroyCompleteEffect(slot.Get());
        Project::onSlotContentDestroyed.Invoke(this);
    } catch (const std::exception& e) {
        std::string trace;
        for (const std::string& line : Engine::StackTrace::Capture()) trace += line + "\n";
        BoardHooks::Get().matchLog("ISlotContent._Destroying Error:" + std::string(e.what()) + "," + trace);
    }
    co_await asDestroyable->Destroying();

    // Released before OnEndDestroying, so that hook runs with this piece no longer holding gravity
    // but still in its slot.
    Unlist(s_gravityLockers, this);
    OnEndDestroying();
    // The slot is read afresh, as it may have changed during the waits and the hook.
    if (Slot* holder = slot.Get()) holder->DetachContent(this);
    Kill();
}

// Derives the clip names from what the piece is. A layered, destroyable chip without a colour gets
// Awake, Pressed, Landing, Landing2, Flashing, Destroying and LayerDown; LayerDown is given only
// to pieces that can also be destroyed.
std::vector<std::string> ISlotContent::GetAnimationNames() {
    std::vector<std::string> names{"Awake", "Pressed"};
    if (dynamic_cast<IChip*>(this)) {
        names.push_back("Landing");
        names.push_back("Landing2");
    }
    names.push_back("Flashing");
    if (destroyable()) {
        names.push_back("Destroying");
        if (layered()) names.push_back("LayerDown");
    }
    if (IColored* c = colored(); c && ItemColorUtils::IsColored(c->color())) {
        names.push_back("Unpress");
        names.push_back("Press");
        names.push_back("Pressed");
    }
    return names;
}

// Follows the same tests as the animation names, but with a single Landing and no Pressed.
std::vector<std::string> ISlotContent::GetSoundNames() {
    std::vector<std::string> names{"Awake"};
    if (dynamic_cast<IChip*>(this)) names.push_back("Landing");
    names.push_back("Flashing");
    if (destroyable()) {
        names.push_back("Destroying");
        if (layered()) names.push_back("LayerDown");
    }
    if (IColored* c = colored(); c && ItemColorUtils::IsColored(c->color())) {
        names.push_back("Unpress");
        names.push_back("Press");
    }
    return names;
}

void ISlotContent::Setup(Slot* target, const SlotContent* /*content*/) {
    if (!target) return;
    if (Engine::Transform* t = transform()) {
        t->SetParent(target->transform(), false);
        // Puts the piece on the slot's centre, so a chip's falling routine finds no offset to
        // close.
        t->SetLocalPosition(Engine::Vector3{0, 0, 0});
        t->SetLocalScale(Engine::Vector3{1, 1, 1});
    }
    // Set before attaching, so the piece already points at its slot when the slot takes it in.
    slot = target;
    target->AttachContent(this);
}

void ISlotContent::InvalidClick() {
    if (ContentAnimator* a = animator.Get()) a->Play("Pressed");
}

void ISlotContent::ShowCanClickTip() {
    if (ContentAnimator* a = animator.Get()) a->Play("ChipColor");
}

void ISlotContent::Hide() { Kill(); }

// Drops the locks of mixes as well as pieces; unlike ILiveContent::Clear it kills nothing.
void ISlotContent::Clear() { s_gravityLockers.clear(); }

void ISlotContent::Repaint(ISlotContent* coloredObject, ItemColor color) {
    if (!coloredObject) return;
    IColored* asColored = coloredObject->colored();
    if (!asColored) return;
    // The piece's own colour is set first, then its coloured sprites below are brought in line; a
    // piece that has no colour is left untouched.
    asColored->SetColor(color);
    if (Engine::GameObject* go = coloredObject->gameObject())
        for (SetSpriteColor* part : go->GetComponentsInChildren<SetSpriteColor>(true)) part->SetColor(color, false);
}

} // namespace Match3
