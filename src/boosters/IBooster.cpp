/*
 * Runs the shared content initialisation, then caches the object's ContentAnimator in `animator`.
 */
#include "src/boosters/IBooster.h"

#include "engine/core/GameObject.h"

namespace Match3 {

void IBooster::Initialize() {
    ILiveContent::Initialize();
    animator = gameObject()->GetComponent<ContentAnimator>();
}

} // namespace Match3
