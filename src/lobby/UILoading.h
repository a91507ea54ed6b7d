#pragma once
#include <functional>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "src/ui/BaseUI.h"

// A plain black fade over the screen for callers that want only a fade; progress is not shown.
class UILoading : public BaseUI {
public:
    Engine::Handle<Engine::UI::Slider> ProgressBar;
    Engine::Handle<Engine::UI::Image> FadeImg;

    void Reset();
    // Fades the image's alpha to `endValue` over `duration` (ease in-circular), then calls `callback`.
    void FadeIn(float duration, float endValue, std::function<void()> callback);
    void FadeOut() {}
    void SetProgressValue(float) {}

    LV_FIELDS_DERIVED(UILoading, BaseUI, ProgressBar, FadeImg)

private:
    Engine::Tween m_fade;
};
