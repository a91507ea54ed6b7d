/*
 * Opens the start panel at a chosen level and checks the tutorial overlay that appears on it a
 * little later: which level brings it, which parts it shows, where its hole lies and what closes
 * it. The tests go through Open, step enough frames to pass the overlay's delay, then look the
 * overlay up by its path. SetUp fills static hooks and a config value that outlive a single test,
 * so TearDown has to put them back.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/level_ui/start/GameStartPanel.h"
#include "src/level_ui/start/StartPanelTutorial.h"
#include "src/rules/LevelsManager.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/UserLogic.h"
#include "src/tutorial/UITutorialSimplePanel.h"
#include "support/PanelTestSupport.h"

namespace {

using Tavrin::Scripts::GameUI::Panel::StartPanelTutorial;

// The start panel's two introductions over the real overlay: the front boosters at level 7 and the
// win-streak gift at its unlock level.
class StartPanelIntroduction : public ::testing::Test {
protected:
    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        // Kept apart from level 7, so that each introduction can be seen without the other.
        MetaLogic::Inst()->Config.ConWinGiftUnlockLevel = 5;
        // The hook captures the fixture, so it must be emptied before the fixture is destroyed.
        StartPanelTutorial::completeStep = [this](int step) { steps.push_back(step); };
        GameStartPanel::sendStartLevel = [](const std::vector<int32_t>&, std::function<void()>) {};
        // Reads texts straight from the source tree. A file that cannot be opened gives an empty
        // string, not an error.
        LevelsManager::TextSource = [](const std::string& folder, const std::string& name) {
            std::ifstream in(PanelTest::SourceDir() + "/content/bundles/" + folder + "/" + name + ".json");
            std::stringstream text;
            text << in.rdbuf();
            return text.str();
        };
    }
    void TearDown() override {
        StartPanelTutorial::completeStep = nullptr;
        GameStartPanel::sendStartLevel = nullptr;
        LevelsManager::TextSource = nullptr;
        // Destroyed at once, while the runtime still exists: the fixture's members go only after
        // TearDown.
        if (auto* manager = LevelsManager::Inst()) Engine::Object::DestroyImmediate(manager->gameObject());
        MetaLogic::Inst()->Config.ConWinGiftUnlockLevel = 0;
    }
    // Replaces the whole user, goods included, so whatever a test gives the player must be given
    // after this call. Returns null when the panel does not open or has another type.
    GameStartPanel* Open(int level) {
        UserModel user;
        user.Level = level;
        user.Life = 5;
        UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
        auto* panel = dynamic_cast<GameStartPanel*>(
            ui->ShowUI(GameStartPanel::Path, false, UIArgs{GameStartPanel::GameStartType::Start, 0}));
        // Must stay shorter than the overlay's delay: the level test expects no overlay right
        // after Open.
        rt.StepFrames(20);
        return panel;
    }
    UITutorialSimplePanel* Overlay() const { return dynamic_cast<UITutorialSimplePanel*>(ui->GetUI(UITutorialSimplePanel::Path)); }

    // Members are built in this order and destroyed in reverse, so the content is there before the
    // runtime and outlasts it.
    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    std::vector<int> steps;
};

TEST_F(StartPanelIntroduction, TheOverlayTemplateValidates) {
    auto t = Engine::Assets::Load<Engine::Template>(UITutorialSimplePanel::Path);
    ASSERT_NE(t, nullptr);
    for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
        ADD_FAILURE() << issue.node << ": " << issue.message;
}

// Which level shows which introduction, 0.4 s after the panel is filled; other levels show none.
TEST_F(StartPanelIntroduction, ShownAtLevelSevenAndAtTheGiftLevel) {
    struct Case {
        int level;
        bool overlay, dialog, arrow;
    };
    // Level 6 lies above the gift level 5 and still shows nothing: the gift introduction belongs
    // to that one level, not to the levels from it on.
    for (const Case& c : {Case{7, true, true, false}, Case{5, true, false, true}, Case{6, false, false, false}}) {
        // Without this the second pass would compare {2, 2} with the expected {2}.
        steps.clear();
        GameStartPanel* panel = Open(c.level);
        ASSERT_NE(panel, nullptr) << c.level;
        EXPECT_EQ(Overlay(), nullptr) << c.level;
        rt.StepFrames(60);
        UITutorialSimplePanel* overlay = Overlay();
        // Stops the test on a mismatch, so the dialog check further down never reads a null
        // overlay.
        ASSERT_EQ(overlay != nullptr, c.overlay) << c.level;
        // Both introductions report the same step, and exactly once.
        EXPECT_EQ(steps, c.overlay ? std::vector<int>{2} : std::vector<int>{}) << c.level;
        if (overlay) {
            EXPECT_EQ(panel->tutorialPanel.Get(), overlay) << c.level;
            EXPECT_EQ(PanelTest::Shown(overlay, "dialog"), c.dialog) << c.level;
            EXPECT_EQ(PanelTest::Shown(overlay, "arrow1"), c.arrow) << c.level;
            EXPECT_GT(overlay->_rect->SizeDelta().x, 0.f) << c.level;
            EXPECT_GT(overlay->_holeCanvasGroup->_rect.width, 0.f) << c.level << " the highlight lets taps through";
        }
        if (c.dialog) {
            EXPECT_EQ(PanelTest::TextAt(overlay, "dialog/Bg/Text"),
                      "Pick boosters before you play: they are placed on the board when the level starts.");
        }
        // The next pass expects no overlay right after Open, so this one has to be gone by then.
        ui->Clear(0);
        rt.StepFrames(5);
    }
}

// The front booster introduction clears the booster row: the hole is the row's rectangle, and a
// press on a booster closes the overlay, which then no longer counts as open.
TEST_F(StartPanelIntroduction, ChoosingABoosterClosesTheOverlay) {
    GameStartPanel* panel = Open(7);
    ASSERT_NE(panel, nullptr);
    UserLogic::Inst()->AddGoods(101, 1);
    rt.StepFrames(60);
    UITutorialSimplePanel* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    const Engine::Vector2 row = panel->boosterContainer->Size();
    // The highlight is 26 larger than the row in each direction, while the hole is the row itself:
    // a row 300 wide gets a highlight of 326 and a hole of 300.
    EXPECT_FLOAT_EQ(overlay->_rect->SizeDelta().x, row.x + 26);
    EXPECT_FLOAT_EQ(overlay->_rect->SizeDelta().y, row.y + 26);
    EXPECT_FLOAT_EQ(overlay->_holeCanvasGroup->_rect.width, row.x);
    EXPECT_FLOAT_EQ(overlay->_holeCanvasGroup->_rect.height, row.y);
    ASSERT_FALSE(panel->boosterItems().empty());
    ASSERT_TRUE(PanelTest::Press(panel->boosterItems()[0].Get(), "UnlockGameobject/Button"));
    rt.StepFrames(45);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(panel->tutorialPanel.Get(), nullptr);
    // The same press did both jobs: it closed the overlay and still reached the booster.
    EXPECT_TRUE(panel->boosterItems()[0]->selected);
}

// A tap on the dark part closes the overlay too.
TEST_F(StartPanelIntroduction, TheDarkPartClosesTheOverlay) {
    GameStartPanel* panel = Open(5);
    ASSERT_NE(panel, nullptr);
    rt.StepFrames(60);
    UITutorialSimplePanel* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    ASSERT_TRUE(PanelTest::Press(overlay, "mask"));
    rt.StepFrames(45);
    EXPECT_EQ(Overlay(), nullptr);
    EXPECT_EQ(panel->tutorialPanel.Get(), nullptr);
}

} // namespace
