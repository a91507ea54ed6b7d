/*
 * Chooses between the introduction story and the lobby from the state of one tutorial step.
 */
#include "src/tutorial/HomeEntry.h"

#include "src/lobby/story/StoryMediator.h"
#include "src/tutorial/TutorialLogic.h"

void HomeEntry::Run(std::function<void(int level)> startLevel, std::function<void()> openLobby) {
    TutorialLogic& tutorial = *TutorialLogic::Inst();
    if (tutorial.IsCompleted(TutorialLogic::StepFirstTask)) {
        if (openLobby) openLobby();
        return;
    }
    const TutorialLogic::GuideMeta& meta = TutorialLogic::GetGuideMeta(TutorialLogic::StepFirstTask);
    // The callback holds its own copy of startLevel, so it does not depend on Run's argument still
    // existing. The step is completed before the level starts.
    StoryMediator::Inst()->StartStory(meta.EventTargetId, [startLevel] {
        TutorialLogic::Inst()->CompleteStep(TutorialLogic::StepFirstTask);
        if (startLevel) startLevel(FirstLevel);
    });
}
