#include "src/lobby/UIGameLoading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelText.h"

LV_REGISTER_COMPONENT(UIGameLoading)

void UIGameLoading::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* bar = progress.Get()) bar->SetFillAmount(StartFill);
}

void UIGameLoading::Update() {
    if (!progressInfo) return;
    float p = progressInfo->progress();
    // A record that reports past its ends (or nonsense) still draws a bar that makes sense.
    if (!std::isfinite(p)) p = 0;
    p = std::clamp(p, 0.0f, 1.0f);
    if (auto* bar = progress.Get()) bar->SetFillAmount(p);
    if (auto* t = text.Get()) t->SetText(std::to_string(static_cast<int>(p * 100)) + "%");
}
