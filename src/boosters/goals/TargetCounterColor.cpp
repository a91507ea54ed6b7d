/*
 * Remembers the colour and passes it to each SetSpriteColor component found from the counter's
 * object, so one call recolours the whole icon.
 */
#include "src/boosters/goals/TargetCounterColor.h"

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/ui/SpriteComponents.h"

LV_REGISTER_COMPONENT(Match3::TargetCounterColor)

namespace Match3 {

void TargetCounterColor::SetColor(ItemColor value) {
    _color = value;
    for (SetSpriteColor* part : gameObject()->GetComponentsInChildren<SetSpriteColor>(true))
        part->SetColor(value);
}

} // namespace Match3
