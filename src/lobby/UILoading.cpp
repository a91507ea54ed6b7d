/*
 * Drives a black fade on one image: Reset makes it opaque, FadeIn tweens its alpha.
 */
#include "src/lobby/UILoading.h"

#include "engine/anim/UiTweens.h"
#include "engine/templates/ComponentRegistry.h"

LV_REGISTER_COMPONENT(UILoading)

void UILoading::Reset() {
    if (auto* image = FadeImg.Get()) image->SetColor(Engine::Color{0, 0, 0, 1});
}

void UILoading::FadeIn(float duration, float endValue, std::function<void()> callback) {
    // Stops a running fade so that two do not write the same alpha.
    m_fade.Kill();
    auto* image = FadeImg.Get();
    if (!image) {
        // Without an image the callback still runs, at once, so a caller waiting for it goes on.
        if (callback) callback();
        return;
    }
    m_fade = Engine::DOFade(image, endValue, duration)
                 .SetEase(Engine::Ease::InCirc)
                 .OnComplete(std::move(callback));
}
