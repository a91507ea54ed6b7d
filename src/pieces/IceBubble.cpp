#include "src/pieces/IceBubble.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ContentSound.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/effects/EffectManager.h"
#include "src/pieces/OverlaySupport.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

namespace {

bool Registered(const ILiveContent* content) {
    const auto& live = ILiveContent::all();
    return content && std::find(live.begin(), live.end(), content) != live.end();
}

} // namespace

void IceBubble::DescribeFields(Engine::FieldSet<IceBubble>& f) {
    f.Field("layerObjects", &IceBubble::layerObjects);
    f.Field("layer", &IceBubble::m_layer);
}

void IceBubble::Initialize() {
    IChipModifier::Initialize();
    Project::onSlotContentPrepareToDestroy.Remove({this, &IceBubble::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &IceBubble::OnContentDestroyed});
    m_listening = true;
}

void IceBubble::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &IceBubble::OnContentDestroyed});
    m_listening = false;
    LetGo();
    IChipModifier::OnKill();
}

void IceBubble::OnDisable() {
    // The chip went back to its pool with the bubble still on it (a kill with no destruction: a
    // replaced chip, the end of the level): the bubble goes too, instead of coming back on whatever
    // chip the pool hands out next.
    if (!Registered(this) || destroying()) return;
    if (Registered(holder())) return;
    Kill();
}

void IceBubble::OnSetupByContentInfo(Slot* s, const SlotContent* info) {
    m_layer = PieceInput::Layer(this, s, PieceInput::IntParameter(info, "layer", 1),
                                static_cast<int>(layerObjects.size()));
    Overlays::ShowOnly(layerObjects, m_layer - 1);
}

void IceBubble::OnSetup(Slot*) {
    m_layer = 1;
    Overlays::ShowOnly(layerObjects, 0);
}

void IceBubble::OnContentDestroyed(ISlotContent* content) {
    if (!content || content == this || destroying() || willbeDestroyed) return;
    ISlotContent* chip = holder();
    if (!chip) return;
    if (content == chip) {
        // Its chip is destroyed (a blast, a booster): the frost goes with it.
        m_layer = 0;
        Break();
        return;
    }
    if (!Neighbours::Counts(Neighbours::Describe(content), Neighbours::CellOf(chip), Overlays::kMatchedBeside))
        return;
    --m_layer;
    OnChangeLayer(m_layer);
}

void IceBubble::OnChangeLayer(int newLayer) {
    if (ContentAnimator* a = animator.Get()) a->Play("LayerDown");
    Engine::GameObject* parent = gameObject() ? gameObject()->Parent() : nullptr;
    if (Engine::GameObject* fx = EffectManager::Instance().ShowFightOnceEffect(kMeltEffect, kMeltSeconds)) {
        if (parent) fx->SetParent(parent, false);
        fx->transform()->SetLocalPosition(Engine::Vector3{});
    }
    if (ContentSound* s = sound.Get()) s->Play(kCrackRow);
    Overlays::ShowOnly(layerObjects, newLayer - 1);
    if (newLayer <= 0) Break();
}

void IceBubble::LetGo() {
    if (ISlotContent* chip = holder(); chip && chip->chipModifier() == this) chip->setChipModifier(nullptr);
    slotContent = nullptr;
}

void IceBubble::Break() {
    if (willbeDestroyed || destroying()) return;
    willbeDestroyed = true;
    ISlotContent* chip = holder();
    // Off the chip, so its destruction plays on even when the chip goes first.
    Engine::GameObject* stage = nullptr;
    if (chip) {
        if (Slot* s = chip->slot.Get()) stage = s->gameObject();
        else if (chip->gameObject()) stage = chip->gameObject()->Parent();
    }
    if (stage && gameObject()) gameObject()->SetParent(stage, true);
    LetGo();
    Project::onSlotContentPrepareToDestroy.Remove({this, &IceBubble::OnContentDestroyed});
    m_listening = false;
    // Announced once, so its goal counts it.
    Engine::Handle<ISlotContent> self(this);
    Project::onSlotContentPrepareToDestroy.Invoke(this);
    if (!self) return;
    StartCoroutine(DestroyingRoutine());
}

Engine::Routine IceBubble::Destroying() {
    if (ContentSound* s = sound.Get()) s->Play("Destroying");
    co_await PieceFx::PlayOneCycle(animator.Get(), "Destroying");
}

bool IceBubble::IsCompatibleWithGoal(ILevelGoal* goal) { return goal && Overlays::isCollectionGoalOf(goal, this); }

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::IceBubble)
