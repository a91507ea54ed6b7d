/*
 * Checks how a goal item chooses its icon and shows its number: first through the IconName lookup,
 * then through SetData on a hand-built item, and last on an item made from the template. The
 * lookup yields only a name stem; SetData is what turns it into a sprite.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Sprite.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/level_ui/hud/GoalItem.h"
#include "support/PanelTestSupport.h"

namespace {

class GoalItemTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::GameObject* root = Engine::GameObject::Create("GoalItem");
        image = Engine::GameObject::Create("TargetImage", root)->AddComponent<Engine::UI::Image>();
        text = Engine::GameObject::Create("TargetText", root)->AddComponent<Engine::UI::Text>();
        // Added last, when both children exist. Nothing here hands them to the item, so it has to
        // find them itself.
        item = root->AddComponent<GoalItem>();
    }
    static Match3::LevelGoalInfo Goal(int id) { return Match3::LevelGoalInfo("Goal", id); }
    // No sprite gives an empty string, so a failed load fails the name checks instead of
    // dereferencing null.
    std::string SpriteName() const { return image->Sprite() ? image->Sprite()->Name() : std::string(); }

    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    Engine::UI::Image* image = nullptr;
    Engine::UI::Text* text = nullptr;
    GoalItem* item = nullptr;
};

TEST_F(GoalItemTest, TheIconIsTheColourForTheColourGoalElseTheElementsGoalIcon) {
    struct Case {
        int goalId;
        ItemColor color;
        std::string stem;
    };
    // The stem is only the varying part of the sprite's name: "red" turns up as "fetureIcon_red"
    // in the next test. An id without an icon gives an empty stem, whether or not the element is
    // known.
    const std::vector<Case> cases = {
        {GoalItem::kColorGoalId, ItemColor::Red, "red"},
        {GoalItem::kColorGoalId, ItemColor::Purple, "purple"},
        {5, ItemColor::Red, "box"}, // a crate goal ignores the colour it is given
        {1, ItemColor::Blue, ""},   // an element without a goal icon
        {999999, ItemColor::Blue, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("goal " + std::to_string(c.goalId));
        EXPECT_EQ(GoalItem::IconName(c.goalId, c.color), c.stem);
    }
}

TEST_F(GoalItemTest, AReusedItemChangesItsNumberButKeepsItsFirstIcon) {
    item->SetData(Goal(GoalItem::kColorGoalId), ItemColor::Red, 12);
    const std::string first = SpriteName();
    EXPECT_NE(first.find("fetureIcon_red"), std::string::npos) << first;
    EXPECT_EQ(text->GetText(), "12");

    // The second call turns the text from 12 into 3 but leaves the red icon in place of a blue
    // one. An item that has shown one goal therefore cannot be reused for a goal with another
    // icon.
    item->SetData(Goal(GoalItem::kColorGoalId), ItemColor::Blue, 3);
    EXPECT_EQ(SpriteName(), first);
    EXPECT_EQ(text->GetText(), "3");
}

TEST_F(GoalItemTest, AMissingIconLeavesThePictureWithAnErrorLine) {
    // Has to exist before SetData runs in order to catch the error line.
    Engine::LogCapture log;
    item->SetData(Goal(GoalItem::kColorGoalId), ItemColor::Universal, 4);
    // The number is still written below, so a missing picture does not stop SetData halfway.
    EXPECT_EQ(image->Sprite(), nullptr);
    EXPECT_TRUE(log.Contains("fetureIcon_universal"));
    EXPECT_EQ(text->GetText(), "4");
}

TEST_F(GoalItemTest, TheTemplateValidatesAndShowsTheGoalItIsGiven) {
    const std::string path = "Prefab/Common/GoalItem";
    auto t = Engine::Assets::Load<Engine::Template>(path);
    ASSERT_NE(t, nullptr);
    for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
        ADD_FAILURE() << issue.node << ": " << issue.message;
    Engine::GameObject* go = Engine::InstantiateTemplate(path);
    ASSERT_NE(go, nullptr);
    auto* shown = go->GetComponent<GoalItem>();
    ASSERT_NE(shown, nullptr);
    // Red is passed on purpose: goal 5 must still show the box icon, as in the table of the first
    // test.
    shown->SetData(Goal(5), ItemColor::Red, 7);
    ASSERT_TRUE(shown->targetImage && shown->targetNumberText);
    ASSERT_NE(shown->targetImage->Sprite(), nullptr);
    EXPECT_NE(shown->targetImage->Sprite()->Name().find("fetureIcon_box"), std::string::npos);
    EXPECT_EQ(shown->targetNumberText->GetText(), "7");
}

} // namespace
