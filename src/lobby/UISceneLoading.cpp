/*
 * Drives the loading curtain through one alpha tween. The expected order is to choose the picture
 * with SetSceneChangeSequence, await FadeIn, load, then await FadeOut. Both routines go through
 * StartFade and share m_fade, so starting one replaces the other.
 */
#include "src/lobby/UISceneLoading.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelText.h"

LV_REGISTER_COMPONENT(UISceneLoading)

void UISceneLoading::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* g = Group()) g->SetAlpha(1.0f);
}

void UISceneLoading::OnResume() {
    // Shown again for the next switch: it starts covering the screen.
    m_fade.Kill();
    if (auto* g = Group()) g->SetAlpha(1.0f);
}

Engine::UI::CanvasGroup* UISceneLoading::Group() const {
    return dynamicGroup.Get();
}

float UISceneLoading::Alpha() const {
    auto* g = Group();
    return g ? g->Alpha() : 0.0f;
}

void UISceneLoading::SetSceneChangeSequence(const std::string& current, const std::string&) {
    const bool fromStartUp = current == "InitScene" || current == "StartScene";
    if (auto* s = staticRoot.Get()) s->SetActive(fromStartUp);
    if (auto* d = dynamicRoot.Get()) d->SetActive(!fromStartUp);
}

void UISceneLoading::StartFade(float to, float seconds) {
    // The old tween goes first, since two tweens writing the same alpha would pull against each
    // other. With no group nothing starts, yet the routines still wait their full time.
    m_fade.Kill();
    if (auto* g = Group()) m_fade = Engine::DOFade(g, to, seconds);
}

Engine::Routine UISceneLoading::FadeIn() {
    StartFade(1.0f, FadeInSeconds);
    // Resumes 0.4 s into a 0.5 s fade, so the last 0.1 s plays while the caller already goes on.
    co_await Engine::WaitForSeconds(FadeInWait);
}

Engine::Routine UISceneLoading::FadeOut() {
    StartFade(0.0f, FadeOutSeconds);
    co_await Engine::WaitForSeconds(FadeOutWait);
}
