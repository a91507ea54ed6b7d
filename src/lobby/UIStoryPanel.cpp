/*
 * Shows the first line of a story and closes after one press. SetData fills the texts and readies
 * the panel, either button leads to FinishStory, and that starts the dialogue's fade together with
 * CloseLater, which does the actual closing.
 */
#include "src/lobby/UIStoryPanel.h"

#include "engine/anim/UiTweens.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/StartupPanelHooks.h"

LV_REGISTER_COMPONENT(UIStoryPanel)

void UIStoryPanel::OnAwake() {
    PanelText::Localise(gameObject());
    if (auto* b = _nextBtn.Get()) b->OnClick().AddListener({this, &UIStoryPanel::OnNext});
    if (auto* b = _skipBtn.Get()) b->OnClick().AddListener({this, &UIStoryPanel::OnSkip});
}

void UIStoryPanel::SetData(const UIArgs& args) {
    // Without arguments the story is an empty std::any, and the hook is still asked for a line;
    // empty text or speaker then falls back to the localised default.
    _story = args.empty() ? std::any{} : args.front();
    // A panel shown again still carries the flag from its last finish, and with it set both
    // buttons would ignore every press.
    m_finishing = false;
    Engine::Log::Info("StartStory!");
    const StartupPanelHooks::StoryLine line = StartupPanelHooks::RunStoryFirstLine(_story);
    if (auto* t = _dialogTxt.Get()) {
        if (line.text.empty())
            PanelText::Set(t, "story_opening");
        else
            t->SetText(line.text);
    }
    if (auto* n = _nameTxt.Get()) {
        if (line.speaker.empty())
            PanelText::Set(n, "story_narrator");
        else
            n->SetText(line.speaker);
    }
    // The previous finish faded this group towards 0, so a reused panel would open with invisible
    // dialogue.
    if (auto* g = _dialogCanvasGroup.Get()) g->SetAlpha(1.0f);
    if (auto* s = _nextSign.Get()) s->SetActive(true);
}

void UIStoryPanel::OnNext() {
    if (m_finishing) return;
    Engine::Log::Info("Finish Story");
    FinishStory();
}

void UIStoryPanel::OnSkip() {
    if (m_finishing) return;
    Engine::Log::Info("SkipStory");
    FinishStory();
}

void UIStoryPanel::FinishStory() {
    // Raised before the delayed close starts, so a press on either button during the delay cannot
    // start a second one.
    m_finishing = true;
    if (auto* s = _nextSign.Get()) s->SetActive(false);
    if (auto* g = _dialogCanvasGroup.Get()) Engine::DOFade(g, 0.0f, DialogFadeOut);
    StartCoroutine(CloseLater());
}

Engine::Routine UIStoryPanel::CloseLater() {
    co_await Engine::WaitForSeconds(FinishDelay);
    Close(false);
}

void UIStoryPanel::OnClose() {
    if (auto* t = _dialogTxt.Get()) t->SetText("");
    if (auto* s = _nextSign.Get()) s->SetActive(false);
    Engine::Log::Info("RESET! DONE");
}
