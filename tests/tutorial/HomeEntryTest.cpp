/*
 * Covers the choice made on entering the home scene: play the opening story and start level 1, or
 * go straight to the lobby. Tutorial step 2 decides it. The fixture records the outcome of
 * HomeEntry::Run as text, while the base fixture captures opened panels and sent requests.
 */
#include <string>
#include <vector>

#include "src/lobby/story/StoryLogic.h"
#include "src/tutorial/HomeEntry.h"
#include "src/tutorial/TutorialLogic.h"
#include "tests/lobby/MetaTestSupport.h"

namespace {

using Texts = std::vector<std::string>;

class HomeEntryTest : public MetaTest::Fixture {
protected:
    // The base fixture comes first and the player is set before the story logic initialises.
    void SetUp() override {
        MetaTest::Fixture::SetUp();
        SetPlayer(0, {});
        StoryLogic::Inst()->Init();
    }
    // Only one of the two callbacks is expected per entry, and `actions` would show a second.
    void Enter() {
        HomeEntry::Run([this](int level) { actions.push_back("level " + std::to_string(level)); },
                       [this] { actions.push_back("lobby"); });
    }
};

TEST_F(HomeEntryTest, AFirstEntryPlaysTheFirstStoryThenCompletesStepTwoAndStartsLevelOne) {
    Enter();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].path, "Prefab/GameUI/Dialog/UIStoryPanel");
    // at() and any_cast both throw when the argument is missing or of another type, so a changed
    // panel signature fails here.
    EXPECT_EQ(std::any_cast<std::shared_ptr<StoryBo>>(opened[0].args.at(0))->StoryId, "task1");
    EXPECT_EQ(actions, Texts{});
    // Opening the story must not complete the step; that waits until the panel is closed.
    EXPECT_TRUE(TutorialLogic::Inst()->IsNotCompleted(2));

    CloseLastPanel();
    EXPECT_TRUE(TutorialLogic::Inst()->IsCompleted(2));
    EXPECT_EQ(actions, (Texts{"level 1"}));
    EXPECT_EQ(User().StoryIds(), (std::vector<int32_t>{1}));
    std::vector<std::string> methods;
    // Joins each request's method with its step, if it has one, so that the comparison also
    // catches any extra request.
    for (const Engine::Json& body : Sent())
        methods.push_back(body.value("method", std::string()) +
                          (body.contains("step") ? " " + body["step"].dump() : ""));
    EXPECT_EQ(methods, (Texts{"completeTutorial 2"}));
}

TEST_F(HomeEntryTest, OnceStepTwoIsDoneTheLobbyOpens) {
    User().CompleteTutorialStep(2);
    Enter();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(actions, (Texts{"lobby"}));
}

} // namespace
