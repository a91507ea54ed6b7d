#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "src/app/D_MonoSingleton.h"
#include "src/lobby/story/StoryBo.h"

class BaseUI;

// Plays one story in the story panel and records it as finished when the panel closes. The panel
// gets one argument: the story as std::shared_ptr<StoryBo>, empty when the id names no story.
class StoryMediator : public D_MonoSingleton<StoryMediator> {
public:
    static constexpr const char* StoryPanel = "Prefab/GameUI/Dialog/UIStoryPanel";

    // A story already playing is replaced: its panel no longer ends the new one, and its end action
    // is dropped. When the panel cannot be opened the end action runs at once (nothing is recorded),
    // so the caller's flow goes on.
    void StartStory(const std::string& storyId, std::function<void()> onStoryEnd);
    // The story panel's close listener.
    void OnStoryEnd();

    const std::shared_ptr<StoryBo>& CurrentStory() const { return _currentStory; }

protected:
    void OnAwake() override {}

private:
    void Detach();

    std::shared_ptr<StoryBo> _currentStory;
    Engine::Handle<BaseUI> _dialog;
    std::function<void()> _onStoryEndAction;
};
