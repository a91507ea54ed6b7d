/*
 * Types a story dialog into a text field, one section at a time. A start click resets the text and
 * begins a chain: a 0.2 second wait, one section typed by the tween, then its finish callback
 * schedules the next index, until no section is left and the done mark is added. Each start and
 * each close raises m_run, and both the wait and the callback compare it with the number they
 * began under, so an outdated chain stops instead of mixing its text into the new one.
 */
#include "src/debug/UIAnimTest.h"

#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/routine/Awaitables.h"
#include "engine/templates/ComponentRegistry.h"
#include "src/lobby/story/DialogBo.h"
#include "src/lobby/story/DialogSectionBo.h"
#include "src/lobby/story/StoryBo.h"
#include "src/lobby/story/StoryLogic.h"
#include "src/lobby/story/TextTween.h"

LV_REGISTER_COMPONENT(UIAnimTest)

namespace {

// Gives an empty handle when the child is missing, so a wrong path costs a warning and one dead
// control; the users of these handles test Get() first.
template <class T> Engine::Handle<T> Part(Engine::GameObject* root, const char* path) {
    Engine::Transform* t = root->transform()->Find(path);
    if (!t) {
        Engine::Log::Warning(std::string("UIAnimTest: no child ") + path);
        return {};
    }
    return Engine::Handle<T>(t->gameObject()->GetComponent<T>());
}

} // namespace

void UIAnimTest::OnAwake() {
    Engine::GameObject* root = gameObject();
    closeButton = Part<Engine::UI::Button>(root, "root/CloseButton");
    startButton = Part<Engine::UI::Button>(root, "root/StartButton");
    nextButton = Part<Engine::UI::Button>(root, "root/NextButton");
    guideText = Part<Engine::UI::Text>(root, "root/GuideText");
    titleText = Part<Engine::UI::Text>(root, "root/TitleText");
    textTween = Part<TextTween>(root, "root/GuideText");
    if (auto* b = closeButton.Get()) b->OnClick().AddListener({this, &UIAnimTest::OnCloseClick});
    if (auto* b = startButton.Get()) b->OnClick().AddListener({this, &UIAnimTest::OnStartClick});
    if (auto* b = nextButton.Get()) b->OnClick().AddListener({this, &UIAnimTest::OnNextClick});
}

void UIAnimTest::SetData(const UIArgs& args) {
    std::shared_ptr<StoryBo> given;
    // The last matching argument wins. If that one holds null, the lookup by StoryId below still
    // runs.
    for (const std::any& arg : args)
        if (const auto* s = std::any_cast<std::shared_ptr<StoryBo>>(&arg)) given = *s;
    if (!given)
        if (StoryLogic* logic = StoryLogic::Inst()) given = logic->GetStory(StoryId);
    // The copy comes first because `dialog` is a raw pointer obtained from it, and GoNextDialog
    // later runs on this copy.
    story = given ? std::make_shared<StoryBo>(*given) : nullptr;
    if (!story) Engine::Log::Warning(std::string("UIAnimTest: no story ") + StoryId);
    dialog = story ? story->GetCurrentDialog() : nullptr;
    if (auto* t = titleText.Get()) t->SetText(story ? story->StoryId : std::string());
}

void UIAnimTest::OnClose() {
    ++m_run;
    if (auto* tween = textTween.Get()) tween->Clear();
}

void UIAnimTest::OnCloseClick() {
    Close();
}

void UIAnimTest::OnStartClick() {
    ++m_run;
    m_done = false;
    textBuilder.clear();
    if (auto* t = guideText.Get()) t->SetText("");
    if (auto* tween = textTween.Get()) tween->Clear();
    if (dialog && dialog->Sections().empty() && !dialog->IsAnswer()) dialog->Init();
    PlaySection(0);
}

void UIAnimTest::OnNextClick() {
    // With no next dialog the pointer is null, and the restart then shows the done mark alone.
    if (story) dialog = story->GoNextDialog();
    OnStartClick();
}

void UIAnimTest::PlaySection(size_t index) {
    StartCoroutine(AfterDelay(index, m_run));
}

Engine::Routine UIAnimTest::AfterDelay(size_t index, int run) {
    co_await Engine::WaitForSeconds(0.2f);
    // Two start clicks within 0.2 seconds leave two waits pending, say for runs 1 and 2; the first
    // wakes to find m_run at 2 and does nothing.
    if (run == m_run) PlayText(index);
}

std::string UIAnimTest::SectionColor(const DialogSectionBo& section) {
    for (const auto& command : section.Commands())
        if (command.IsColor()) return command.Value();
    return {};
}

void UIAnimTest::PlayText(size_t index) {
    const DialogSectionBo* section = dialog ? dialog->GetSection(index) : nullptr;
    if (!section) {
        textBuilder += DoneText;
        if (auto* t = guideText.Get()) t->SetText(t->GetText() + DoneText);
        m_done = true;
        return;
    }
    const std::string color = SectionColor(*section);
    textBuilder += section->RawContent;
    // Ten characters a second: a section of 25 characters takes 2.5 seconds.
    const float duration = static_cast<float>(TextTween::Characters(section->RawContent).size()) / 10.0f;
    TextTween* tween = textTween.Get();
    // Without a tween the section appears at once, and the chain still goes on through the usual
    // wait.
    if (!tween) {
        if (auto* t = guideText.Get()) t->SetText(t->GetText() + section->RawContent);
        PlaySection(index + 1);
        return;
    }
    // The callback may come after the panel is gone, so it holds a handle instead of `this`.
    Engine::Handle<UIAnimTest> self(this);
    const int run = m_run;
    tween->Play(section->RawContent, duration, color, {}, [self, index, run] {
        UIAnimTest* panel = self.Get();
        if (panel && panel->m_run == run) panel->PlaySection(index + 1);
    });
}
