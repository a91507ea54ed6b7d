/*
 * Melts ice when a chip that counts for its cell is destroyed, and keeps one shared outline drawn
 * around all the ice on the board. Each piece listens for destroyed contents from Initialize until
 * OnKill and turns a matching one into a hit on its own slot. The outline is static: setup makes
 * sure that it exists, and Rebuild draws it afresh from the live pieces after a piece appears and
 * when one starts to break.
 */
#include "src/pieces/Ice.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/BoardHooks.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ContentSound.h"
#include "src/board/Project.h"
#include "src/board/Slot.h"
#include "src/board/design/LevelDesign.h"
#include "src/board/field/FieldAssistant.h"
#include "src/board/kit/Utils.h"
#include "src/pieces/BombFx.h"
#include "src/pieces/PieceSupport.h"

namespace Match3 {

void Ice::Initialize() {
    IBlock::Initialize();
    // Removing before adding keeps a single subscription if Initialize runs again with no OnKill
    // between; with two, one destroyed chip would hit the slot twice.
    Project::onSlotContentPrepareToDestroy.Remove({this, &Ice::OnContentDestroyed});
    Project::onSlotContentPrepareToDestroy.Add({this, &Ice::OnContentDestroyed});
}

void Ice::OnKill() {
    Project::onSlotContentPrepareToDestroy.Remove({this, &Ice::OnContentDestroyed});
    IBlock::OnKill();
}

void Ice::Setup(Slot* s, const SlotContent* content) {
    IBlock::Setup(s, content);
    if (s) Slot::SetRenderOrderLayer(transform(), s->position.y, kOverChip);
    EnsureRenderer();
    StartCoroutine(Creating());
}

// Adds new ice to the outline only after its animation has ended. The animator is tested again
// each frame, so ice without one, or one that vanishes during the wait, goes straight to the
// rebuild.
Engine::Routine Ice::Creating() {
    while (animator && animator->IsPlaying()) co_await Engine::NextFrame{};
    Rebuild();
}

int Ice::Hit(HitReason reason, ILiveContent* from, bool) {
    // Set before the base class handles the hit, so the flag records the hit whatever the base
    // returns. The ancestor argument is not passed on; the base gets false.
    crushed = true;
    return IBlock::Hit(reason, from, false);
}

void Ice::OnContentDestroyed(ISlotContent* content) {
    if (!content || content == this || destroying()) return;
    Slot* own = slot.Get();
    // Straight neighbours and the chip in its own slot.
    if (!own || !Neighbours::Counts(Neighbours::Describe(content), own->position, NeighbourRule{})) return;
    own->HitAndScore(HitReason::Unknown, nullptr);
}

Engine::Routine Ice::Destroying() {
    try {
        // OutlineCells leaves out ice that is being destroyed, so this redraw takes the cell out
        // of the outline while the breaking animation still plays. An exception here is logged
        // below and does not skip that animation.
        Rebuild();
        if (ContentSound* s = sound.Get()) s->Play("Destroying");
    } catch (const std::exception& e) {
        BombFx::LogStepError(e);
    }
    co_await PieceFx::PlayOneCycle(animator.Get(), "Destroying");
}

std::vector<int2> Ice::OutlineCells() {
    std::vector<int2> cells;
    for (Ice* ice : ILiveContent::GetAll<Ice>())
        if (Slot* s = ice->slot.Get(); s && !ice->destroying()) cells.push_back(s->position);
    return cells;
}

void Ice::EnsureRenderer() {
    FieldAssistant* field = FieldAssistant::main();
    Engine::GameObject* folder = field ? field->sceneFolder.Get() : nullptr;
    if (!folder) return;
    // The handle is shared and can still point at an outline under another field's folder. Only
    // one under the current folder is kept; otherwise a new node is made.
    if (Display::DisplayCell* current = renderer.Get())
        if (current->gameObject()->Parent() == folder) return;
    Engine::GameObject* node = Engine::GameObject::Create("IceOutline", folder);
    node->transform()->SetLocalPosition(Engine::Vector3::Zero());
    renderer = node->AddComponent<Display::DisplayCell>();
}

void Ice::Rebuild() {
    Display::DisplayCell* outline = renderer.Get();
    if (!outline) return;
    int width = 0, height = 0;
    if (const LevelDesign* design = BoardHooks::Get().design()) {
        width = design->width();
        height = design->height();
    }
    // The tiles are plain copies of the cell template, none of them handed out by the resource layer.
    Utils::DestroyChilds(outline->gameObject(), [](Engine::GameObject* tile) { Engine::Object::Destroy(tile); });
    const std::vector<int2> cells = OutlineCells();
    // The old tiles have been destroyed by now, so when the last ice goes the outline is left
    // empty. Without a level design both sizes stay 0 and nothing is drawn either.
    if (cells.empty() || width <= 0 || height <= 0) return;
    outline->Build(width, height, cells, outline->gameObject(), kOutlineTemplate, kOutlineOrder);
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Ice)
