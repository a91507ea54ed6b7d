/*
 * Sets the score text when a label is present, and makes a mix effect throw when launched or
 * polled, so a mistaken use shows at once instead of waiting silently.
 */
#include "src/board/effects/ScoreEffect.h"

#include <stdexcept>

#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(Match3::ScoreEffect)
LV_REGISTER_COMPONENT(Match3::MixAnimationEffect)

namespace Match3 {

void ScoreEffect::SetScore(const std::string& text) {
    if (Engine::UI::Text* t = label.Get()) t->SetText(text);
}

void MixAnimationEffect::Launch() {
    throw std::logic_error("MixAnimationEffect::Launch is not implemented");
}

bool MixAnimationEffect::IsComplete() {
    throw std::logic_error("MixAnimationEffect::IsComplete is not implemented");
}

} // namespace Match3
