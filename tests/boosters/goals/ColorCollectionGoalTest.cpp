/*
 * Checks the colour goal as the factory builds it from a goal record, with one HUD counter for
 * each wanted colour. MakeRedFiveBlueThree runs the set-up steps in order and keeps the counters
 * in `shown`, in the order of the record's entries. The tests then destroy chips and compare
 * remaining counts, arrivals, counter state and report texts. The last two tests skip that set-up:
 * one asks an uninitialized goal for previews, the other gives the factory names it must refuse.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "src/board/GoalFactory.h"
#include "src/board/design/LevelDesign.h"
#include "src/boosters/goals/ColorCollectionGoal.h"
#include "src/boosters/goals/TargetCounterColor.h"
#include "src/ui/SpriteComponents.h"
#include "tests/boosters/goals/GoalTestSupport.h"

using namespace Match3;
using GoalTest::Info;

namespace {

class ColorCollectionGoalTest : public ::testing::Test, public GoalTest::GoalFixture {
protected:
    // The shipped colour goal for red 5 and blue 3, made through the goal factory, with its HUD counters.
    ColorCollectionGoal* MakeRedFiveBlueThree() {
        // targetColorCount matches the number of count_N entries, which are numbered from 0; each
        // entry carries its own colour and amount.
        LevelGoalInfo info = Info("ColorCollectionGoal", 21,
                                  {{"targetColorCount", 2, ItemColor::Unknown},
                                   {"count_0", 5, ItemColor::Red},
                                   {"count_1", 3, ItemColor::Blue}});
        auto* goal = dynamic_cast<ColorCollectionGoal*>(GoalFactory::Create(info, nullptr));
        // The factory gives null when it cannot make the goal, and the cast gives null for a goal
        // of another kind; callers assert on the result before using it.
        if (!goal) return nullptr;
        goal->Initialize();
        for (TargetCounter* c : goal->GetCurrentCounters(nullptr, true)) {
            goal->SubsribeToUpdate(c);
            // The cast leaves a null entry if the template's counter is not a TargetCounterColor,
            // so an entry's index still matches its colour's place in the record.
            shown.push_back(dynamic_cast<TargetCounterColor*>(c));
        }
        goal->Control();
        return goal;
    }
    static std::string Text(TargetCounter* c) { return c->counter ? c->counter->GetText() : "<no text>"; }

    std::vector<TargetCounterColor*> shown;
};

} // namespace

TEST_F(ColorCollectionGoalTest, CountersShowEachListedColourInOrder) {
    ColorCollectionGoal* goal = MakeRedFiveBlueThree();
    ASSERT_NE(goal, nullptr) << (errors.empty() ? "" : errors.front());
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->color(), ItemColor::Red);
    EXPECT_EQ(shown[1]->color(), ItemColor::Blue);
    EXPECT_EQ(Text(shown[0]), "5");
    EXPECT_EQ(Text(shown[1]), "3");
    // The counter's icon shows the colour's own picture.
    auto* icon = shown[1]->transform()->Find("Icon")->GetComponent<Engine::UI::Image>();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->Sprite(), shown[1]->transform()->Find("Icon")->GetComponent<SetSpriteColor>()->GetSprite(
                                  ItemColor::Blue));
    // GetInfo lists what is still to collect, so before any chip goes it repeats the record's
    // amounts.
    EXPECT_EQ(goal->GetInfo(), R"({"Red":5,"Blue":3})");
}

TEST_F(ColorCollectionGoalTest, CountsOnlyListedColoursUntilEachIsDone) {
    ColorCollectionGoal* goal = MakeRedFiveBlueThree();
    ASSERT_NE(goal, nullptr);
    Destroy(Chip(ItemColor::Green));
    // Each counted chip causes one arrival, so an unchanged number of arrivals shows that a chip
    // was ignored.
    EXPECT_EQ(arrivals, 0) << "green is not a target";
    for (int i = 0; i < 5; ++i)
        Destroy(Chip(ItemColor::Red));
    EXPECT_EQ(goal->GetCount(ItemColor::Red), 0);
    EXPECT_EQ(arrivals, 5);
    EXPECT_TRUE(shown[0]->complete);
    EXPECT_TRUE(shown[0]->targetComplete->gameObject()->ActiveSelf()) << "the tick shows";
    Destroy(Chip(ItemColor::Red));
    EXPECT_EQ(arrivals, 5) << "red is done: a sixth red chip is ignored";
    // Red at 0 is not enough: blue still wants 3, and the goal is complete only when both colours
    // are done.
    EXPECT_FALSE(goal->IsComplete());
    EXPECT_EQ(Text(shown[1]), "3");
    for (int i = 0; i < 3; ++i)
        Destroy(Chip(ItemColor::Blue));
    EXPECT_TRUE(goal->IsComplete());
    // Progress gives the amounts collected, not those left. Red says 5 although six red chips were
    // destroyed, because the sixth was not counted.
    EXPECT_EQ(goal->GetProgressInfo(7),
              R"([{"color":"Red","count":5,"move":7},{"color":"Blue","count":3,"move":7}])");
}

TEST_F(ColorCollectionGoalTest, AKilledGoalStopsCounting) {
    ColorCollectionGoal* goal = MakeRedFiveBlueThree();
    ASSERT_NE(goal, nullptr);
    goal->Kill();
    Destroy(Chip(ItemColor::Red));
    EXPECT_EQ(arrivals, 0);
}

TEST_F(ColorCollectionGoalTest, TargetPreviewShowsEveryPositiveEntryInItsColour) {
    auto* goal = Content::Emit<ColorCollectionGoal>("ColorCollectionGoal", ContentType::Goal);
    ASSERT_NE(goal, nullptr);
    LevelGoalInfo info = Info("ColorCollectionGoal", 21,
                              {{"targetColorCount", 3, ItemColor::Unknown},
                               {"count_0", 4, ItemColor::Yellow},
                               {"count_1", 0, ItemColor::Green},
                               {"count_2", 6, ItemColor::Purple}});
    LevelDesign design;
    // The goal has had no SetInfo or Initialize: the preview is built from the record passed in.
    // Green's 0 is left out, so three entries give two counters and purple, the third entry, sits
    // at index 1.
    auto counters = goal->GetPreviewCounters(nullptr, design, info, PreviewType::Target);
    ASSERT_EQ(counters.size(), 2u);
    EXPECT_EQ(dynamic_cast<TargetCounterColor*>(counters[0])->color(), ItemColor::Yellow);
    EXPECT_EQ(Text(counters[0]), "4");
    EXPECT_EQ(dynamic_cast<TargetCounterColor*>(counters[1])->color(), ItemColor::Purple);
    EXPECT_EQ(Text(counters[1]), "6");
    auto done = goal->GetPreviewCounters(nullptr, design, info, PreviewType::Complete);
    ASSERT_EQ(done.size(), 2u);
    EXPECT_TRUE(done[0]->complete);
}

// A goal record that names no goal template makes no goal; the error line names the record and the level.
TEST_F(ColorCollectionGoalTest, TheFactoryRefusesRecordsWithoutAGoalTemplateNamingThem) {
    struct Case {
        const char* name;
        const char* says;
    };
    // A path or an empty name is refused as not being a goal template name at all. A plain name
    // passes that check and fails on lookup, even SimpleChip, which names a piece and not a goal.
    const Case cases[] = {
        {"NoSuchGoal", "no goal template of that name"},
        {"../../Prefab/GameUI/Panel/GameStartPanel", "is not a goal template name"},
        {"", "is not a goal template name"},
        {"SimpleChip", "no goal template of that name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, a line logged for an earlier case could satisfy the Logged checks of this
        // one.
        errors.clear();
        LevelGoalInfo info(c.name, 21);
        EXPECT_EQ(GoalFactory::Create(info, nullptr), nullptr);
        EXPECT_TRUE(Logged(std::string("Goal '") + c.name + "' (goal id 21)"));
        EXPECT_TRUE(Logged(c.says));
    }
}
