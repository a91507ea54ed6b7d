#include "src/lobby/story/UIStoryPanel.h"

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
    _story = args.empty() ? std::any{} : args.front();
    m_finishing = false;
    Engine::Log::Info("StartStory!");
    StartupPanelHooks::StoryLine line = StartupPanelHooks::RunStoryFirstLine(_story);
    // Without a line of the story the panel opens with its own, spoken by the heroine.
    if (line.text.empty()) {
        line.text = PanelText::Get("story_opening");
        line.speaker = PanelText::Get("story_narrator");
    }
    if (auto* t = _dialogTxt.Get()) t->SetText(line.text);
    if (auto* n = _nameTxt.Get()) n->SetText(line.speaker);
    // The narrator has no name plate.
    if (auto* plate = _nameComp.Get()) plate->SetActive(!line.speaker.empty());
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
