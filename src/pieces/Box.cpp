/*
 * Lowers alreadySubLayer on each crate GetAll returns, in one pass without waiting a frame.
 */
#include "src/pieces/Box.h"

#include "engine/templates/ComponentRegistry.h"

namespace Match3 {

Engine::Routine BoxReaction::React() {
    for (Box* box : ILiveContent::GetAll<Box>()) box->alreadySubLayer = false;
    co_return;
}

} // namespace Match3

LV_REGISTER_COMPONENT(Match3::Box)
