/*
 * Checks how ActionQueue admits, evicts, enters and ends actions, and what SceneAction's builder
 * produces. Step actions write each hook call to the fixture's journal, so a test drives the queue
 * with Update and compares the exact sequence of Enter, Update and Exit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "src/app/ActionQueue.h"
#include "src/app/SceneAction.h"

namespace {

using Type = BaseAction::ActionType;

// Journals its hooks; ends itself after `frames` updates.
class Step : public BaseAction {
public:
    // The default of 100 frames outlasts the few updates a test makes, so such a step ends only
    // when the queue ends it.
    Step(std::vector<std::string>* j, std::string n, Type t, int priority, int frames = 100)
        : BaseAction(t, priority), journal(j), name(std::move(n)), framesLeft(frames) {}
    void Enter() override {
        BaseAction::Enter();
        journal->push_back(name + ".Enter");
    }
    void Exit() override {
        journal->push_back(name + ".Exit");
        BaseAction::Exit();
    }
    void Update() override {
        journal->push_back(name + ".Update");
        // Equality with zero makes the step end itself once: with frames = 1 the first update
        // counts 1 down to 0 and exits, and later updates would go negative without another Exit.
        if (--framesLeft == 0) Exit();
    }
    std::vector<std::string>* journal;
    std::string name;
    int framesLeft;
};

class ActionQueueTest : public ::testing::Test {
protected:
    std::shared_ptr<Step> Make(std::string n, Type t, int p, int frames = 100) {
        return std::make_shared<Step>(&journal, std::move(n), t, p, frames);
    }
    std::vector<std::string> journal;
    ActionQueue queue;
};

TEST_F(ActionQueueTest, EqualPriorityOfAnotherKindEvictsAndExitsTheRunningAction) {
    auto first = Make("first", Type::AimIn, 5);
    ASSERT_TRUE(queue.EnQueue(first));
    queue.Update();
    ASSERT_TRUE(first->running);
    auto second = Make("second", Type::Reload, 5);
    EXPECT_TRUE(queue.EnQueue(second));
    EXPECT_FALSE(first->running);
    ASSERT_EQ(queue.Actions().size(), 1u);
    EXPECT_EQ(queue.Actions()[0], second);
    // No line of second appears, because joining the queue does not enter an action; that waits
    // for the next Update.
    EXPECT_EQ(journal, (std::vector<std::string>{"first.Enter", "first.Update", "first.Exit"}));
}

TEST_F(ActionQueueTest, LowerPriorityQueuesBehindAndSameKindIsRefused) {
    auto high = Make("high", Type::AimIn, 9);
    queue.EnQueue(high);
    EXPECT_TRUE(queue.EnQueue(Make("low", Type::Draw, 5)));
    ASSERT_EQ(queue.Actions().size(), 2u);
    EXPECT_EQ(queue.Actions()[1]->Priority, 5);
    // Priority 20 is above the running 9, so the refusal comes from the kind alone and is decided
    // before priority could evict anything.
    EXPECT_FALSE(queue.EnQueue(Make("again", Type::AimIn, 20))) << "a kind already queued is refused";
    EXPECT_EQ(queue.Actions().size(), 2u);
}

TEST_F(ActionQueueTest, ActionIsEnteredAndUpdatedInOneFrameAndTheNextFollowsAfterItsExit) {
    queue.EnQueue(Make("a", Type::AimIn, 9, 1));
    queue.EnQueue(Make("b", Type::Draw, 5, 1));
    queue.Update();
    // Step a used up its single frame and exited, and b is not entered in the same update, so
    // nothing is running between the two calls.
    EXPECT_FALSE(queue.isRunning());
    queue.Update();
    EXPECT_EQ(journal,
              (std::vector<std::string>{"a.Enter", "a.Update", "a.Exit", "b.Enter", "b.Update", "b.Exit"}));
    EXPECT_TRUE(queue.Actions().empty());
}

TEST(SceneActionTest, BuilderSetsFieldsAndPriorityDefaultsToIntMax) {
    using Tavrin::Scripts::Common::SceneAction;
    // 2147483647 is the largest 32-bit int, so no explicit priority can exceed the default.
    EXPECT_EQ(SceneAction::NewBuilder([] {}).Build().Priority(), 2147483647);
    auto a = SceneAction::NewBuilder([] {}).Priority(3).StartDelay(0.5f).EndDelay(1.5f).Build();
    EXPECT_EQ(a.Priority(), 3);
    EXPECT_EQ(a.StartDelay(), 0.5f);
    EXPECT_EQ(a.EndDelay(), 1.5f);
}

} // namespace
