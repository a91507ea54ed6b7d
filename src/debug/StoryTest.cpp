/*
 * Starts one fixed story through the mediator, refusing while a story runs or its panel is open,
 * and counts the stories that finish.
 */
#include "src/debug/StoryTest.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "src/lobby/story/StoryBo.h"
#include "src/lobby/story/StoryMediator.h"
#include "src/ui/UIManager.h"

bool StoryTest::StartStory() {
    StoryMediator* mediator = StoryMediator::Inst();
    if (!mediator) return false;
    const UIManager* ui = UIManager::Inst();
    if (mediator->CurrentStory() || (ui && ui->GetUI(StoryMediator::StoryPanel))) {
        const auto& playing = mediator->CurrentStory();
        Engine::Log::Error("StoryTest.StartStory refused: the story " +
                           (playing ? playing->StoryId : std::string("panel")) + " is playing");
        return false;
    }
    // The count wraps at the next start, not at the finish: ending at 36 leaves 37, which becomes
    // 1 here.
    if (taskNum > MaxCount) taskNum = 1;
    const std::string id = StoryId;
    mediator->StartStory(id, [id] {
        Engine::Log::Info(id + " Done");
        ++taskNum;
    });
    return true;
}
