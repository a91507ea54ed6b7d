/*
 * Checks how finished tutorial steps are kept as bits of one number in the player's data and
 * reported by completeTutorial requests. The tests complete steps through the singleton, then
 * compare the stored mask, the completion queries and the steps found among the sent requests.
 */
#include <string>
#include <vector>

#include "src/tutorial/TutorialLogic.h"
#include "tests/lobby/MetaTestSupport.h"

namespace {

class TutorialLogicTest : public MetaTest::Fixture {
protected:
    void SetUp() override {
        MetaTest::Fixture::SetUp();
        SetPlayer(0, {});
    }
    TutorialLogic& Logic() { return *TutorialLogic::Inst(); }
    // Keeps the order and the repeats of the requests. A body without a method reads as an empty
    // string and is skipped.
    std::vector<int> SentSteps() {
        std::vector<int> steps;
        for (const Engine::Json& body : Sent())
            if (body.value("method", std::string()) == "completeTutorial")
                steps.push_back(body["step"].get<int>());
        return steps;
    }
};

TEST_F(TutorialLogicTest, AStepIsDoneLocallyAtOnceAndSentEachTime) {
    EXPECT_TRUE(Logic().IsNotCompleted(TutorialLogic::StepFirstTask));
    Logic().CompleteStep(2);
    // Step 2 is bit 1: step numbers start at 1.
    EXPECT_EQ(User().UserExtend().TutorialStep, 0b10);
    EXPECT_TRUE(Logic().IsCompleted(2));
    EXPECT_TRUE(Logic().IsNotCompleted(3));
    // Setting the bit again changes nothing in the mask, yet a second request goes out.
    Logic().CompleteStep(2);
    EXPECT_EQ(User().UserExtend().TutorialStep, 0b10);
    EXPECT_EQ(SentSteps(), (std::vector<int>{2, 2}));
}

TEST_F(TutorialLogicTest, CompletionIsKeptWhenTheCallFails) {
    Logic().CompleteStep(3);
    // The error reply arrives after the bit was set and does not take it back.
    transport.Answer(200, NetTest::ErrorReply(7));
    EXPECT_TRUE(Logic().IsCompleted(3));
}

// The mask has 32 bits; a step number outside them would land on another step's bit.
TEST_F(TutorialLogicTest, StepsOutsideTheMaskAreNeitherSentNorMarked) {
    for (int step : {0, -1, 33, 34}) {
        Logic().CompleteStep(step);
        EXPECT_FALSE(Logic().IsCompleted(step)) << step;
    }
    EXPECT_EQ(User().UserExtend().TutorialStep, 0);
    EXPECT_EQ(SentSteps(), std::vector<int>{});
    // Step 33 would be bit 32, which can wrap round to bit 0, the bit of step 1.
    EXPECT_TRUE(Logic().IsNotCompleted(1));
}

TEST_F(TutorialLogicTest, TheCatalogueNamesTheFirstStoryAndTheFirstTask) {
    const TutorialLogic::GuideMeta& first = TutorialLogic::GetGuideMeta(TutorialLogic::StepFirstTask);
    EXPECT_EQ(first.EventType, TutorialLogic::TutorialEventTypeEnum::Story);
    EXPECT_EQ(first.EventTargetId, "task1");
    const TutorialLogic::GuideMeta& task = TutorialLogic::GetGuideMeta(TutorialLogic::StepTask2);
    EXPECT_EQ(task.EventType, TutorialLogic::TutorialEventTypeEnum::Task);
    EXPECT_EQ(task.EventTargetId, "1");
    EXPECT_EQ(TutorialLogic::GuideMetaMap().size(), 2u);
    // A step without an entry throws instead of giving a default, so callers may ask only for
    // steps in the map.
    EXPECT_THROW(TutorialLogic::GetGuideMeta(TutorialLogic::StepChapterProgress), std::out_of_range);
}

} // namespace
