/*
 * Sets the idle flag; setting it true again renews the time.
 */
#include "src/assets/IdleClass.h"

#include "engine/core/Time.h"

namespace Framework::Asset {

void IdleClass::Idle(bool value) {
    _idle = value;
    if (value) _idleTime = Engine::Time::FixedTime();
}

} // namespace Framework::Asset
