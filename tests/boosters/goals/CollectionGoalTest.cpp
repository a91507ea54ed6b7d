/*
 * Checks a CollectionGoal that is put together by hand instead of by the goal factory. The fixture
 * gives the component its templates, registers it as live content, and takes it through SetInfo,
 * Initialize, counter subscription and Control before a test touches it. The tests then remove or
 * flag pieces, told apart by elementId, and read back the count, the counter's text and
 * completion. One test counts down from a fixed number; the other follows the pieces still alive
 * on the board.
 */
#include <gtest/gtest.h>

#include "engine/templates/AssetSource.h"
#include "engine/templates/Template.h"
#include "engine/ui/Text.h"
#include "src/boosters/goals/CollectionGoal.h"
#include "src/boosters/goals/TargetCounter.h"
#include "tests/boosters/goals/GoalTestSupport.h"

using namespace Match3;
using GoalTest::Info;

namespace {

std::shared_ptr<Engine::Template> Shipped(const std::string& path) {
    return Engine::Assets::Load<Engine::Template>("Match3Submodule/Export/Match/LevelPrefabs/" + path);
}

class CollectionGoalTest : public ::testing::Test, public GoalTest::GoalFixture {
protected:
    // A goal for three pieces of element 12, with its HUD counter.
    CollectionGoal* MakeGoal(bool noCollectionEffect, bool allTargets = false) {
        auto* go = Engine::GameObject::Create("CollectionGoal");
        auto* goal = go->AddComponent<CollectionGoal>();
        goal->counter = Shipped("TargetCounter/TargetCounterColor");
        goal->collectionEffect = noCollectionEffect ? nullptr : Shipped("MatchEffect/SmallMatchFX");
        goal->toDestroyAllTargets = allTargets;
        ILiveContent::Add(goal);
        LevelGoalInfo info = Info("CollectionGoal", 12, {{"count", 3, ItemColor::Unknown}});
        goal->SetInfo(info, nullptr);
        goal->Initialize();
        // Each counter has to be subscribed before pieces go, or its text would not follow the
        // goal. The last one made is kept for Shown().
        for (TargetCounter* c : goal->GetCurrentCounters(nullptr, true)) {
            goal->SubsribeToUpdate(c);
            counter = c;
        }
        goal->Control();
        return goal;
    }
    // The colour is red whatever the element, so only elementId can decide whether a piece counts.
    SimpleChip* Piece(int elementId) {
        SimpleChip* chip = Chip(ItemColor::Red);
        chip->elementId = elementId;
        return chip;
    }
    std::string Shown() const { return counter && counter->counter ? counter->counter->GetText() : "<none>"; }

    TargetCounter* counter = nullptr;
};

} // namespace

TEST_F(CollectionGoalTest, CountThreeIgnoresOtherElementsAndTheFourthPiece) {
    for (bool noEffect : {false, true}) {
        SCOPED_TRACE(noEffect ? "without a flight" : "with a flight");
        CollectionGoal* goal = MakeGoal(noEffect);
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(Shown(), "3");
        // Element 13 leaves the count at 3; three pieces of element 12 then take it 3, 2, 1, 0,
        // and one more changes neither the count nor collectCount.
        Destroy(Piece(13));
        EXPECT_EQ(goal->count(), 3);
        Destroy(Piece(12));
        EXPECT_EQ(Shown(), "2") << "the counter follows at once (the flight arrives at once)";
        Destroy(Piece(12));
        Destroy(Piece(12));
        EXPECT_TRUE(goal->IsComplete());
        EXPECT_TRUE(counter->complete);
        Destroy(Piece(12));
        EXPECT_EQ(goal->count(), 0);
        EXPECT_EQ(goal->counts.collectCount, 3);
        EXPECT_EQ(goal->GetInfo(), "{12:0}");
        // Ends this pass's goal, so that it cannot hear the pieces destroyed in the second pass.
        goal->Kill();
        ILiveContent::Clear();
    }
}

TEST_F(CollectionGoalTest, AllTargetsFollowsTheLiveBoardLeavingOutPiecesBeingDestroyed) {
    CollectionGoal* goal = MakeGoal(true, true);
    SimpleChip* a = Piece(12);
    SimpleChip* b = Piece(12);
    EXPECT_EQ(CollectionGoal::GetElementCount(12), 2);
    // The record asks for 3, yet the answer is 2, the pieces on the board. Nothing is destroyed
    // below: setting willbeDestroyed is enough to take a piece out of the count, giving 2, 1, 0.
    EXPECT_EQ(goal->GetCount(ItemColor::Unknown), 2);
    a->willbeDestroyed = true;
    EXPECT_EQ(goal->GetCount(ItemColor::Unknown), 1);
    EXPECT_FALSE(goal->IsComplete());
    b->willbeDestroyed = true;
    EXPECT_TRUE(goal->IsComplete());
}
