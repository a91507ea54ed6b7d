/*
 * Turns board events into rings of the bell. While initialized the piece listens for content about
 * to be destroyed, which it answers with a hit on its own slot, and for a reached goal, which
 * silences it through StopAnim. OnChangeLayer announces a hit, starts the animation and sounds
 * once per move.
 */
#include "src/pieces/TriggerChip.h"

#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void TriggerChip::DescribeFields(Engine::FieldSet<TriggerChip>& f) {
    f.Field("particles", &TriggerChip::particles);
    f.Field("animators", &TriggerChip::animators);
    f.Field("triggerAnima", &TriggerChip::triggerAnima);
}

void TriggerChip::Initialize() {
    IBlock::Initialize();
    StopAnim = false;
    // Removing before adding keeps one subscription even if Initialize runs twice without OnKill
    // between.
    Project::OnSingleTargetReached.Remove({this, &TriggerChip::OnTargetReached});
    Project::OnSingleTargetReached.Add({this, &TriggerChip::OnTargetReached});
    Project::onSlotContentPrepareToDestroy.Remove({this, &TriggerChip::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &TriggerChip::OnContentDestroyed});
}

void TriggerChip::Reset() {
    IBlock::Reset();
    m_layer = kPlayLayers;
}

void TriggerChip::OnKill() {
    StopAnim = false;
    Project::OnSingleTargetReached.Remove({this, &TriggerChip::OnTargetReached});
    Project::onSlotContentPrepareToDestroy.Remove({this, &TriggerChip::OnContentDestroyed});
    IBlock::OnKill();
}

void TriggerChip::OnSetupByContentInfo(Slot*, const SlotContent*) {
    m_layer = kPlayLayers;
}

void TriggerChip::OnTargetReached(ISlotContent* target) {
    if (!target || !target->gameObject() || !gameObject()) return;
    // Compared by object name, so one reached goal silences each bell that shares the name.
    if (target->gameObject()->Name() == gameObject()->Name()) StopAnim = true;
}

void TriggerChip::OnContentDestroyed(ISlotContent* content) {
    // The bell's own announcement from OnChangeLayer comes back here; without this test it would
    // hit itself again.
    if (!content || content == this || destroying()) return;
    Slot* own = slot.Get();
    if (!own || own->cage()) return;
    if (!Neighbours::Counts(Neighbours::Describe(content), own->position, NeighbourRule{})) return;
    own->HitAndScore(HitReason::Unknown, nullptr);
}

void TriggerChip::OnChangeLayer(int layer) {
    if (StopAnim) return;
    if (layer > 0) {
        // Listeners run inside Invoke and may end this piece, so the handle is checked before the
        // coroutine starts.
        Engine::Handle<ISlotContent> self(this);
        Project::onSlotContentPrepareToDestroy.Invoke(this);
        if (!self) return;
        StartCoroutine(PlayTrigger());
    }
    if (!TriggerdInThisMove) {
        TriggerdInThisMove = true;
        PieceFx::PlaySound(kSound);
    }
}

Engine::Routine TriggerChip::PlayTrigger() {
    Engine::Animator* anima = triggerAnima.Get();
    if (!anima) co_return;
    anima->SetEnabled(true);
    anima->Play(kState, -1, 0.f);
    float length = 0;
    for (const Engine::AnimationClip* clip : anima->AnimationClips())
        if (clip && clip->name == kClip) {
            length = clip->hasLength ? clip->length : 0;
            break;
        }
    // A missing clip or one without a length leaves 0, and the routine ends without waiting.
    if (length > 0) co_await Engine::WaitForSeconds(length);
}

Engine::Routine TriggerChip::Destroying() {
    // Layer 0 skips the announcement and the animation, leaving only the sound if no bell has rung
    // this move.
    OnChangeLayer(0);
    co_return;
}

Engine::Routine TriggerChipReaction::React() {
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::TriggerChip)
