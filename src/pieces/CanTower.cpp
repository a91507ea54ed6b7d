/*
 * Runs a block over two by two cells whose stack of drawings shrinks as chips are matched around
 * it. OnContentDestroyed tests the destroyed content against each covered cell and sends a hit
 * through the slot for each one touched. OnChangeLayer hides the lost cans, announces the loss and
 * starts the shake, or shows the break effect at layer 0. Both setup methods use Place, which
 * starts from kLayers whatever the level record holds.
 */
#include "src/pieces/CanTower.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/pieces/BigBlock.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void CanTower::DescribeFields(Engine::FieldSet<CanTower>& f) {
    f.Field("layerObjects", &CanTower::layerObjects);
}

// With 9 drawings, layer 6 hides 3 (indexes 0 to 2) and layer 12 hides none. The inner max keeps
// the clamp's upper bound from falling below its lower one.
int CanTower::Hidden(int drawings, int layer) {
    return std::clamp(drawings - layer, 0, std::max(drawings, 0));
}

void CanTower::Initialize() {
    IBlock::Initialize();
    Project::onSlotContentPrepareToDestroy.Remove({this, &CanTower::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &CanTower::OnContentDestroyed});
    Engine::Animator* a = nullptr;
    if (Engine::GameObject* icon = gameObject()->FindChild("Icon"))
        a = icon->GetComponent<Engine::Animator>();
    // The old listener must go before shakeAnimator is overwritten, since afterwards its animator
    // can no longer be reached. The callback holds a raw this, which is why OnKill removes it too.
    if (Engine::Animator* old = shakeAnimator.Get(); old && m_shakeListener)
        old->RemoveEventListener(m_shakeListener);
    shakeAnimator = a;
    m_shakeListener = 0;
    if (a)
        m_shakeListener = a->AddEventListener([this](const Engine::AnimationEvent& e) {
            if (e.functionName == "SetPlayShakeCancel") SetPlayShakeCancel();
        });
}

void CanTower::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &CanTower::OnContentDestroyed});
    if (Engine::Animator* a = shakeAnimator.Get(); a && m_shakeListener)
        a->RemoveEventListener(m_shakeListener);
    m_shakeListener = 0;
    IBlock::OnKill();
}

void CanTower::SetPlayShakeCancel() {
    if (Engine::Animator* a = shakeAnimator.Get()) a->SetBool(kShake, false);
}

int CanTower::Hit(HitReason reason, ILiveContent*, bool) {
    return IBlock::Hit(reason, nullptr, false);
}

void CanTower::OnContentDestroyed(ISlotContent* content) {
    if (!content || content == this || destroying()) return;
    Slot* own = slot.Get();
    if (!own) return;
    const DestroyedNeighbour seen = Neighbours::Describe(content);
    // Each matched chip touching one of the four cells takes a layer; one outside the square
    // touches at most one of them.
    for (int2 cell : BigBlock::Cells(own->position)) {
        if (!Neighbours::Counts(seen, cell, NeighbourRule{})) continue;
        // A hit can start the destruction or empty the slot, so both are checked again before each
        // further hit.
        Slot* live = slot.Get();
        if (!live || destroying()) return;
        live->HitAndScore(HitReason::Unknown, nullptr);
    }
}

void CanTower::ShowCans(int layer) {
    const int hidden = Hidden(static_cast<int>(layerObjects.size()), layer);
    BigBlock::ShowEach(layerObjects, [hidden](int i) { return i >= hidden; });
}

void CanTower::OnChangeLayer(int layer) {
    ShowCans(layer);
    if (layer > 0) {
        PieceFx::PlaySound(kLayerSound);
        // Handlers of this announcement may destroy the tower; the handle shows whether it still
        // exists before a member is touched. The tower's own handler skips the call because
        // content equals this.
        Engine::Handle<ISlotContent> self(this);
        Project::onSlotContentPrepareToDestroy.Invoke(this);
        if (!self) return;
        if (Engine::Animator* a = shakeAnimator.Get()) a->SetBool(kShake, true);
        return;
    }
    PieceFx::PlaySound(kBreakSound);
    Slot* own = slot.Get();
    if (Engine::GameObject* fx = PieceFx::ShowRow(kBreakRow, kEffectSeconds, own)) {
        // Where the fifth can stands; the square's centre when there are fewer.
        Engine::GameObject* fifth = layerObjects.size() >= 5 ? layerObjects[4].Get() : nullptr;
        if (fifth)
            fx->transform()->SetPosition(fifth->transform()->Position());
        else if (own)
            fx->transform()->SetPosition(transform()->Position());
    }
}

Engine::Routine CanTower::Destroying() {
    // Layer 0 hides the whole stack and takes the break branch.
    OnChangeLayer(0);
    co_return;
}

void CanTower::Place(Slot* s) {
    m_layer = kLayers;
    BigBlock::Place(this, s);
    ShowCans(m_layer);
}

void CanTower::OnSetupByContentInfo(Slot* s, const SlotContent*) {
    // A tower whose square does not fit is killed before Place can run for it.
    if (!BigBlock::FitsTheBoard(this, s)) {
        Kill();
        return;
    }
    Place(s);
}

void CanTower::OnSetup(Slot* s) {
    Place(s);
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::CanTower)
