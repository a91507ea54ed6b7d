#pragma once
#include <string>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "src/ui/BaseUI.h"

// The curtain over every scene change: a still title picture when leaving the start-up scenes, the
// animated lantern picture otherwise, faded in before the load and out after it.
class UISceneLoading : public BaseUI {
public:
    static constexpr float FadeInSeconds = 0.5f;
    static constexpr double FadeInWait = 0.4;
    static constexpr float FadeOutSeconds = 1.2f;
    static constexpr double FadeOutWait = 1.1;

    Engine::Handle<Engine::GameObject> dynamicRoot;
    Engine::Handle<Engine::UI::CanvasGroup> dynamicGroup;
    Engine::Handle<Engine::GameObject> staticRoot;

    void OnAwake() override;
    void OnResume() override;

    // Leaving "InitScene" or "StartScene" shows the still picture, any other scene the animated one.
    void SetSceneChangeSequence(const std::string& current, const std::string& target);
    // Routines to await around a load. Each stops a running fade; each ends a little before its fade
    // does, so the scene loader must not close the panel while IsFading() holds.
    Engine::Routine FadeIn();
    Engine::Routine FadeOut();
    bool IsFading() const { return m_fade.IsActive(); }
    // The picture's current group alpha.
    float Alpha() const;

    LV_FIELDS_DERIVED(UISceneLoading, BaseUI, dynamicRoot, dynamicGroup, staticRoot)

private:
    void StartFade(float to, float seconds);
    Engine::UI::CanvasGroup* Group() const;

    Engine::Tween m_fade;
};
