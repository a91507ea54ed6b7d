#pragma once
#include <any>

#include "engine/anim/Tween.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

// The story player as far as the home scene needs it today: the veil, the dialog box with the story's
// first line, and the skip button; a tap on the box or on skip ends the story, and whoever opened the
// panel completes it when the panel closes.
class UIStoryPanel : public BaseUI {
public:
    static constexpr float DialogFadeOut = 0.1f;
    static constexpr double FinishDelay = 0.27;

    Engine::Handle<Engine::GameObject> _dialogComp;
    Engine::Handle<Engine::UI::Text> _dialogTxt;
    Engine::Handle<Engine::UI::Text> _nameTxt;
    Engine::Handle<Engine::GameObject> _nameComp;
    Engine::Handle<Engine::UI::Button> _nextBtn;
    Engine::Handle<Engine::GameObject> _nextSign;
    Engine::Handle<Engine::UI::Button> _skipBtn;
    Engine::Handle<Engine::UI::CanvasGroup> _dialogCanvasGroup;

    void OnAwake() override;
    // [0] the story.
    void SetData(const UIArgs& args) override;
    void OnNext();
    void OnSkip();
    void OnClose() override;

    const std::any& Story() const { return _story; }
    bool Finishing() const { return m_finishing; }

    LV_FIELDS_DERIVED(UIStoryPanel, BaseUI, _dialogComp, _dialogTxt, _nameTxt, _nameComp, _nextBtn, _nextSign,
                      _skipBtn, _dialogCanvasGroup)

private:
    void FinishStory();
    Engine::Routine CloseLater();

    std::any _story;
    bool m_finishing = false;
};
