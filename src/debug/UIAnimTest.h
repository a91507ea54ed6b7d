#pragma once
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "src/ui/BaseUI.h"

class StoryBo;
class DialogBo;
class DialogSectionBo;
class TextTween;

// A panel for trying the story text: it types the first story's current dialog section by section,
// each section in its first colour at ten characters a second, and shows "---DONE" after the last.
// It plays a copy of the story, so the story the player is in keeps its place.
class UIAnimTest : public BaseUI {
public:
    static constexpr const char* Path = "Prefab/UI/UIAnimTest";
    static constexpr const char* StoryId = "task1";
    static constexpr const char* DoneText = "---DONE";

    Engine::Handle<Engine::UI::Button> startButton, nextButton, closeButton;
    Engine::Handle<Engine::UI::Text> titleText, guideText;
    bool focused = false;
    DialogBo* dialog = nullptr;
    std::shared_ptr<StoryBo> story;
    std::string textBuilder;
    Engine::Handle<TextTween> textTween;

    void OnAwake() override;
    // The first story from the story logic unless an argument holds a std::shared_ptr<StoryBo>.
    void SetData(const UIArgs& args) override;
    void OnClose() override;

    void OnStartClick();
    void OnNextClick();
    // The value of the section's first colour command, empty when it has none.
    static std::string SectionColor(const DialogSectionBo& section);
    // Whether the typing has reached the end of the dialog.
    bool Done() const { return m_done; }

private:
    void OnCloseClick();
    void PlaySection(size_t index);
    void PlayText(size_t index);
    Engine::Routine AfterDelay(size_t index, int run);

    bool m_done = false;
    int m_run = 0;
};
