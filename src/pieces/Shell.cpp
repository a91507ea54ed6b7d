/*
 * Runs a chip with a closed and an open state, where only a hit on the open state reaches
 * IChip::Hit. Hits on its slot and destroyed neighbours both lead to setOpen, which starts the
 * opening or closing coroutine. newOpen marks an opening made in the current move, and
 * ShellReaction uses it at the end of the move to decide which shutters close. The coroutines read
 * _open again after their wait, because the state may have changed meanwhile.
 */
#include "src/pieces/Shell.h"

#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ContentSound.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/design/SlotContent.h"
#include "src/pieces/ChipLevelValues.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void Shell::DescribeFields(Engine::FieldSet<Shell>& f) {
    f.Field("openLayers", &Shell::openLayers);
    f.Field("closeLayers", &Shell::closeLayers);
}

void Shell::Initialize() {
    IChip::Initialize();
    if (Engine::GameObject* icon = gameObject()->FindChild("Icon/RealIcon"))
        if (auto* r = icon->GetComponent<Engine::SpriteRenderer>()) IconRenderer = r;
    if (Engine::GameObject* layers = openLayers.Get()) {
        // The clip names also serve as the names of the child objects that hold the animators, so
        // renaming one means renaming both. A missing child gives null, which the later steps
        // tolerate.
        auto find = [layers](const char* name) -> Engine::Animator* {
            Engine::GameObject* o = layers->FindChild(name);
            return o ? o->GetComponent<Engine::Animator>() : nullptr;
        };
        appearAnimator = find(AppearAnimationName);
        openAnimator = find(ShowAnimationName);
        closeAnimator = find(CloseAnimationName);
    }
    Animate(nullptr);
    ShowStill();
    // Removing first keeps a repeated Initialize from subscribing twice; with two subscriptions
    // one destroyed neighbour would be handled twice.
    Project::onSlotContentPrepareToDestroy.Remove({this, &Shell::OnChipDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &Shell::OnChipDestroyed});
}

void Shell::Reset() {
    IChip::Reset();
    // A shutter taken from the pool again starts closed and still, whatever it was doing.
    _open = false;
    newOpen = false;
    Animate(nullptr);
    ShowStill();
}

void Shell::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &Shell::OnChipDestroyed});
    IChip::OnKill();
}

void Shell::setOpen(bool value) {
    const bool wasOpen = _open;
    // Stored before a coroutine starts, since ShowStill and the checks after the waits read _open.
    // Setting true on an open shutter plays the opening again, while false animates only if it was
    // open.
    _open = value;
    if (value) {
        if (ContentSound* s = sound.Get()) s->Play(kOpenRow);
        StartCoroutine(OpenAnimation());
    } else if (wasOpen) {
        StartCoroutine(CloseAnimation());
    } else {
        // Set closed while closed (a shutter placed closed): nothing to animate, only the still drawing.
        ShowStill();
    }
}

void Shell::ShowStill() {
    if (Engine::GameObject* o = openLayers.Get()) o->SetActive(_open);
    if (Engine::GameObject* c = closeLayers.Get()) c->SetActive(!_open);
}

void Shell::Animate(Engine::Animator* only) {
    for (Engine::Animator* a : {appearAnimator.Get(), openAnimator.Get(), closeAnimator.Get()}) {
        if (!a) continue;
        // Missing animators were skipped above, so passing null matches none of them and turns all
        // three off.
        a->SetEnabled(a == only);
        a->gameObject()->SetActive(a == only);
    }
}

float Shell::ClipLength(Engine::Animator* animator, const char* clip) {
    float length = 0;
    // A missing animator or clip, or a clip without a known length, gives 0, so the caller waits
    // for no clip time. If several clips share the name, the last one decides.
    if (animator)
        for (const Engine::AnimationClip* c : animator->AnimationClips())
            if (c && c->name == clip) length = c->hasLength ? c->length : 0;
    return length;
}

Engine::Routine Shell::OpenAnimation() {
    // The shutter may be gone when the wait ends, so the handle is tested before any member is
    // touched again.
    Engine::Handle<Shell> self(this);
    // The animated drawings are children of openLayers, so that object has to be active before the
    // appearing clip can be seen.
    ShowStill();
    const float length = ClipLength(appearAnimator.Get(), AppearAnimationName);
    Animate(appearAnimator.Get());
    if (Engine::Animator* a = appearAnimator.Get()) a->Play(AppearAnimationName, -1, 0);
    co_await Engine::WaitForSeconds(length);
    if (!self) co_return;
    if (Engine::Animator* a = appearAnimator.Get()) a->Play(DefaultAnimationName, -1, 0);
    // Closed during the wait: the loop must not start, because CloseAnimation now decides what
    // shows.
    if (!_open) {
        if (Engine::Animator* a = appearAnimator.Get()) a->SetEnabled(false);
        co_return;
    }
    Animate(openAnimator.Get());
    if (Engine::Animator* a = openAnimator.Get()) a->Play(ShowAnimationName, -1, 0);
}

Engine::Routine Shell::CloseAnimation() {
    Engine::Handle<Shell> self(this);
    const float length = ClipLength(closeAnimator.Get(), CloseAnimationName);
    if (Engine::Animator* a = openAnimator.Get()) a->Play(DefaultAnimationName, -1, 0);
    Animate(closeAnimator.Get());
    if (Engine::Animator* a = closeAnimator.Get()) a->Play(CloseAnimationName, -1, 0);
    co_await Engine::WaitForSeconds(length);
    if (!self) co_return;
    if (Engine::Animator* a = closeAnimator.Get()) a->Play(DefaultAnimationName, -1, 0);
    // Opened again during the wait: stopping here keeps the closed drawing from replacing the one
    // OpenAnimation put up.
    if (_open) {
        if (Engine::Animator* a = closeAnimator.Get()) a->SetEnabled(false);
        co_return;
    }
    Animate(nullptr);
    // The still drawing changes only now. The closing clip plays on a child of openLayers, and
    // hiding that parent earlier would hide the clip.
    ShowStill();
}

void Shell::OnSetupByContentInfo(Slot*, const SlotContent* info) {
    const LevelParameter* direction = info ? FindParameter(info->parameters, "direction") : nullptr;
    // Only a Direction of 1 opens it; a missing record or parameter means closed.
    setOpen(direction && direction->Direction == 1);
}

void Shell::OnSetupRandomElementInfo(Slot* s, const SlotContent* info) {
    // Without a value from the group the current state is left as it is.
    if (const auto open = ChipLevelValues::OpenFromElementGroup(this, s, info)) setOpen(*open);
}

int Shell::Hit(HitReason reason, ILiveContent* from, bool ancestor) {
    Engine::Log::Info(std::string(_open ? "True" : "False") + ":" + (newOpen ? "True" : "False"));
    if (_open) return IChip::Hit(reason, from, ancestor);
    // A closed shutter spends the hit on opening and returns 0; it takes a further hit while open
    // to reach the chip's own handling.
    setOpen(true);
    // After a booster newOpen is not set, so the next ShellReaction pass can close the shutter in
    // the same move.
    if (reason != HitReason::Booster) newOpen = true;
    return 0;
}

void Shell::OnChipDestroyed(ISlotContent* content) {
    if (!content || content == this || destroying()) return;
    Slot* own = slot.Get();
    if (!own || !Neighbours::Counts(Neighbours::Describe(content), own->position, NeighbourRule{})) return;
    if (_open) {
        // When two chips beside it go in one move, the first opens it and sets newOpen, and the
        // second finds the mark and does nothing.
        if (!newOpen) own->HitAndScore(HitReason::Unknown, nullptr);
    } else if (!own->cage()) {
        setOpen(true);
        newOpen = true;
    }
}

Engine::Routine Shell::Destroying() {
    // The clip is awaited first, so the collect sound and effect come after it.
    co_await PieceFx::PlayOneCycle(animator.Get(), "LayerDown");
    if (ContentSound* s = sound.Get()) s->Play(kCollectRow);
    PieceFx::ShowRow(kCollectRow, kCollectSeconds, slot.Get());
}

Engine::Routine ShellReaction::React() {
    for (Shell* shell : OnTop<Shell>()) {
        // The test must come before the mark is cleared. Opened by a match in move 1, newOpen is
        // true and only gets cleared; at the end of move 2 it is false, so the shutter closes.
        if (shell->open() && !shell->newOpen) shell->setOpen(false);
        shell->newOpen = false;
    }
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Shell)
