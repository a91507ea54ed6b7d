/*
 * Runs the shared life of a board effect: it is started once, counted, polled until complete and
 * then killed. Subclasses supply the launch and the completion test. Activation and a direct call
 * both lead to the same start, and the started flag lets only the first through until a reset
 * clears it.
 */
#include "src/board/effects/IEffect.h"

#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "src/board/ContentAnimator.h"
#include "src/board/ContentSound.h"
#include "src/board/field/FieldAssistant.h"
#include "src/ui/SpriteComponents.h"

namespace Match3 {

std::function<Engine::Transform*()> IEffect::defaultParent = &IEffect::FieldFolder;

Engine::Transform* IEffect::FieldFolder() {
    FieldAssistant* field = FieldAssistant::main();
    Engine::GameObject* folder = field ? field->sceneFolder.Get() : nullptr;
    return folder ? folder->transform() : nullptr;
}

void IEffect::Initialize() {
    sound = GetComponent<ContentSound>();
    animator = GetComponent<ContentAnimator>();
    ILiveContent::Initialize();
}

void IEffect::Reset() {
    isStarted = false;
}

void IEffect::OnEnable() {
    Play();
}

void IEffect::Play() {
    if (isStarted) return;
    // Marked before the object is activated: activation calls Play again, which must find the effect
    // already started instead of launching (and later killing) it a second time.
    isStarted = true;
    gameObject()->SetActive(true);
    // Launching comes before the kill timer starts, so the timer does not poll completion state
    // left from an earlier run.
    Launch();
    ++sum;
    m_counted = true;
    if (killAfterLifetime) StartCoroutine(KillTimer());
    // Only an effect without a parent is moved; one already placed under an object stays there.
    if (!transform()->Parent()) {
        if (Engine::Transform* folder = defaultParent()) transform()->SetParent(folder, true);
    }
}

void IEffect::Repaint(ItemColor color) {
    for (SetSpriteColor* part : gameObject()->GetComponentsInChildren<SetSpriteColor>(true))
        part->SetColor(color, false);
}

Engine::Routine IEffect::KillTimer() {
    while (!IsComplete())
        co_await Engine::NextFrame{};
    // The flag ties each decrement to one counted start, so the shared count cannot drop twice for
    // the same run.
    if (m_counted) {
        m_counted = false;
        --sum;
    }
    Kill();
}

} // namespace Match3
