/*
 * Prepare reads the place, score and colour from the two chips, and Destroying later works from
 * those stored values alone. The blast then spreads from the centre outwards over several frames,
 * and the score is shown half a second after the last ring.
 */
#include "src/pieces/BigExplosionMix.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/board/BoardHooks.h"
#include "src/board/Slot.h"
#include "src/pieces/MixGeometry.h"
#include "src/pieces/MixSupport.h"
#include "src/ui/CurvePathTween.h"

namespace Match3 {

void BigExplosionMix::Reset() {
    IChipMix::Reset();
    position = int2();
    color = ItemColor::Unknown;
    score = 0;
}

void BigExplosionMix::Prepare(IChip* firstChip, IChip* secondChip, std::vector<Slot*> combineSlots,
                              IChip* clickChip) {
    position = MixSupport::Centre(secondChip, clickChip, combineSlots);
    // Adds to the score instead of setting it, so Reset has to zero it before the mix is used
    // again.
    score += MixSupport::Reward(firstChip) + MixSupport::Reward(secondChip);
    if (auto c = MixSupport::ColorOf(firstChip)) color = *c;
}

Engine::Routine BigExplosionMix::Destroying() {
    // The mix may be destroyed during a wait; the handle is checked after each one before any
    // member is touched.
    Engine::Handle<BigExplosionMix> self = this;
    if (Engine::Camera* camera = Engine::Camera::Main())
        StartCoroutine(ShakeAnimator::ShakeObject(camera->transform(), 1.f, 0.12f, 5.f));
    HitCell(position);
    const auto rings = MixGeometry::SquareRings(position, MixSupport::ActiveCells(), kRings);
    for (const auto& ring : rings) {
        co_await Engine::NextFrame{};
        if (!self) co_return;
        for (int2 cell : ring) HitCell(cell);
    }
    co_await Engine::WaitForSeconds(0.5f);
    if (!self) co_return;
    // No score is shown when the centre has no active slot.
    if (Slot* at = Slot::allActive.Get(position))
        BoardHooks::Get().showScore(at->transform()->Position(), score, color, 2.f);
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::BigExplosionMix)
