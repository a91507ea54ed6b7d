/*
 * Holds the one generator that every shuffle draws from.
 */
#include "src/app/RandomUtils.h"

namespace Tavrin::Scripts::Common {

Engine::Random::Generator& RandomUtils::Rand() {
    // The seed is drawn on the first call, so the game's random service must be seeded before that
    // for a repeatable run.
    static Engine::Random::Generator rand(Engine::Random::NextUInt());
    return rand;
}

} // namespace Tavrin::Scripts::Common
