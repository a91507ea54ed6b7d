/*
 * Runs one story at a time from start to recorded end. Starting one fetches it, keeps the caller's
 * end action and opens the panel with the story as its argument; closing the panel leads to
 * OnStoryEnd, which records the story and then runs the end action. Both paths go through Detach,
 * so no listener or action of an earlier story is left behind.
 */
#include "src/lobby/story/StoryMediator.h"

#include "engine/core/Log.h"
#include "src/lobby/LobbyPanels.h"
#include "src/lobby/story/StoryLogic.h"
#include "src/ui/BaseUI.h"

void StoryMediator::StartStory(const std::string& storyId, std::function<void()> onStoryEnd) {
    if (_currentStory) Engine::Log::Info("current story not null, storyId=" + _currentStory->StoryId);
    Detach();
    _currentStory = StoryLogic::Inst()->StartStory(storyId);
    if (!_currentStory) Engine::Log::Warning("no story " + storyId + "; the story panel opens empty");
    _onStoryEndAction = std::move(onStoryEnd);

    BaseUI* panel = LobbyPanels::Open(StoryPanel, true, UIArgs{std::any(_currentStory)});
    if (!panel) {
        Engine::Log::Error("the story panel did not open; the story " + storyId + " is passed over");
        _currentStory.reset();
        std::function<void()> end = std::move(_onStoryEndAction);
        _onStoryEndAction = nullptr;
        if (end) end();
        return;
    }
    _dialog = panel;
    panel->OnCloseLister.Add({this, &StoryMediator::OnStoryEnd});
}

void StoryMediator::Detach() {
    if (BaseUI* panel = _dialog.Get()) panel->OnCloseLister.Remove({this, &StoryMediator::OnStoryEnd});
    _dialog = nullptr;
    _currentStory.reset();
    _onStoryEndAction = nullptr;
}

void StoryMediator::OnStoryEnd() {
    if (_currentStory) StoryLogic::Inst()->CompleteStory(*_currentStory);
    // Taken out before Detach clears the member, and run last: an end action that starts another
    // story would otherwise have its new state wiped.
    std::function<void()> end = std::move(_onStoryEndAction);
    Detach();
    if (end) end();
}
