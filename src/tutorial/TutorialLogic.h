#pragma once
#include <map>
#include <string>
#include <vector>

#include "src/app/D_MonoSingleton.h"

// The numbered tutorial steps outside the levels, kept on the server: each is completed once per
// account, and screens ask whether a step is still open before they show their pointer or run their
// scripted start. Step 1 is the pre-story flag of the local record, not one of these.
class TutorialLogic : public D_MonoSingleton<TutorialLogic> {
public:
    static constexpr int StepFirstTask = 2;
    static constexpr int StepTask2 = 3;
    static constexpr int StepChapterProgress = 4;
    static constexpr int StatusStarted = 0;
    static constexpr int StatusCompleted = 100;

    enum class TutorialEventTypeEnum { None = 0, Story = 1, Npc = 2, Task = 3, Level = 4, Custom = 5 };

    // What a step points the player at.
    struct GuideMeta {
        int Step = 0;
        TutorialEventTypeEnum EventType = TutorialEventTypeEnum::None;
        std::string EventTargetId;
    };

    static const std::vector<GuideMeta> GuideMetas;
    static const std::map<int, GuideMeta>& GuideMetaMap();

    // Tells the server (without waiting for the reply) and marks the step done in the player's
    // record at once, so the screens see it done even if the call fails.
    void CompleteStep(int step);
    // Steps outside 1..32 are never completed.
    bool IsCompleted(int step) const;
    bool IsNotCompleted(int step) const { return !IsCompleted(step); }
    // The catalogue record of the step; std::out_of_range for a step outside the catalogue.
    static const GuideMeta& GetGuideMeta(int step);

    // The mask has one bit per step, steps 1 to 32.
    static bool IsValidStep(int step) { return step >= 1 && step <= 32; }
};
