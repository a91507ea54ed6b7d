/*
 * Holds the catalogue of tutorial steps and passes progress on to RpcLogic and the user record.
 * Completion is written to both but read back from the user record alone.
 */
#include "src/tutorial/TutorialLogic.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "src/net/RpcLogic.h"
#include "src/storage/UserLogic.h"

const std::vector<TutorialLogic::GuideMeta> TutorialLogic::GuideMetas = {
    {StepFirstTask, TutorialEventTypeEnum::Story, "task1"},
    {StepTask2, TutorialEventTypeEnum::Task, "1"},
};

const std::map<int, TutorialLogic::GuideMeta>& TutorialLogic::GuideMetaMap() {
    static const std::map<int, GuideMeta> map = [] {
        std::map<int, GuideMeta> byStep;
        // emplace keeps the first entry if two share a step number.
        for (const GuideMeta& meta : GuideMetas)
            byStep.emplace(meta.Step, meta);
        return byStep;
    }();
    return map;
}

void TutorialLogic::CompleteStep(int step) {
    // An unknown step is logged and reaches neither store.
    if (!IsValidStep(step)) {
        Engine::Log::Error("tutorial step " + std::to_string(step) + " does not exist");
        return;
    }
    RpcLogic::Inst()->CompleteTutorialStep(step);
    UserLogic::Inst()->User.CompleteTutorialStep(step);
}

bool TutorialLogic::IsCompleted(int step) const {
    if (!IsValidStep(step)) return false;
    return UserLogic::Inst()->User.IsTutorialStepCompleted(step);
}

const TutorialLogic::GuideMeta& TutorialLogic::GetGuideMeta(int step) {
    const auto& map = GuideMetaMap();
    auto it = map.find(step);
    // Unlike the completion calls, a lookup has no neutral answer to return, so a step outside the
    // catalogue throws.
    if (it == map.end())
        throw std::out_of_range("no tutorial step " + std::to_string(step) + " in the catalogue");
    return it->second;
}
