/*
 * Takes hits without effect: records the reason while active and always returns 0.
 */
#include "src/pieces/UndeadBlocker.h"

#include "engine/templates/ComponentRegistry.h"

namespace Match3 {

int UndeadBlocker::Hit(HitReason reason, ILiveContent*, bool) {
    if (isActiveContent()) hitReason = reason;
    return 0;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::UndeadBlocker)
