/*
 * Opens the loading panel and wraps it in four callbacks for the scene switch. Each holds a handle
 * instead of a pointer, so once the panel is destroyed the picture choice does nothing, the fades
 * become plain waits and IsFading reports false.
 */
#include "src/boot/SceneLoadingPanel.h"

#include "engine/core/Handle.h"
#include "engine/routine/Awaitables.h"
#include "src/lobby/UISceneLoading.h"
#include "src/ui/BaseUI.h"
#include "src/ui/UIManager.h"

namespace {
// Keeps co_await out of the lambdas below, which stay plain functions that pass a Routine on.
Engine::Routine WaitInstead(double seconds) {
    co_await Engine::WaitForSeconds(seconds);
}
} // namespace

SceneLoadManager::LoadingPanel OpenSceneLoadingPanel() {
    SceneLoadManager::LoadingPanel panel;
    UIManager* ui = UIManager::Inst();
    auto* loading =
        ui ? dynamic_cast<UISceneLoading*>(ui->ShowUI(SceneLoadManager::LoadingPanelPath)) : nullptr;
    // No UIManager and a panel of another type both end here, with no callback set.
    if (!loading) return panel;
    // The panel may go while the switch runs (a retry that clears the panels); the switch then keeps
    // the fades' waits without it.
    Engine::Handle<UISceneLoading> handle(loading);
    panel.SetSceneChangeSequence = [handle](const std::string& current, const std::string& target) {
        if (UISceneLoading* p = handle.Get()) p->SetSceneChangeSequence(current, target);
    };
    panel.FadeIn = [handle]() -> Engine::Routine {
        if (UISceneLoading* p = handle.Get()) return p->FadeIn();
        return WaitInstead(SceneLoadManager::FadeInWait);
    };
    panel.FadeOut = [handle]() -> Engine::Routine {
        if (UISceneLoading* p = handle.Get()) return p->FadeOut();
        return WaitInstead(SceneLoadManager::FadeOutWait);
    };
    panel.IsFading = [handle] {
        UISceneLoading* p = handle.Get();
        return p && p->IsFading();
    };
    return panel;
}
