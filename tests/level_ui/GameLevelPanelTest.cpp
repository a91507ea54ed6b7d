/*
 * Opens the level start panel through a UI manager and checks its template, its title, its home
 * button and its drawn picture. The scene loader is replaced for each test by a recorder, so
 * pressing the button leaves a scene name in a list and the test can see how often it was asked
 * for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/level_ui/UIGameLevel.h"
#include "support/PanelTestSupport.h"

namespace {

class GameLevelPanel : public ::testing::Test {
protected:
    void SetUp() override {
        UIGameLevel::LoadScene = [this](const std::string& scene) { scenes.push_back(scene); };
        ui = PanelTest::MakeUIManager(rt);
    }
    // The recorder captures this fixture, so it has to be dropped before the fixture is gone.
    void TearDown() override { UIGameLevel::LoadScene = nullptr; }

    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    std::vector<std::string> scenes;
};

TEST_F(GameLevelPanel, TheTemplateValidates) {
    auto t = Engine::Assets::Load<Engine::Template>(UIGameLevel::Path);
    ASSERT_NE(t, nullptr);
    for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
        ADD_FAILURE() << issue.node << ": " << issue.message;
}

TEST_F(GameLevelPanel, ShowsTheLevelAndItsButtonGoesHomeOnce) {
    auto* panel = dynamic_cast<UIGameLevel*>(ui->ShowUI(UIGameLevel::Path, false, UIArgs{7}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Level(), 7);
    EXPECT_EQ(PanelTest::TextAt(panel, "root/Title"), "Level 7");
    rt.StepFrames(45);
    ASSERT_TRUE(PanelTest::Press(panel, "root/HomeButton"));
    // Both presses are accepted, yet the list below holds one scene: the second press must not ask
    // again.
    ASSERT_TRUE(PanelTest::Press(panel, "root/HomeButton"));
    EXPECT_EQ(scenes, (std::vector<std::string>{"HomeScene"}));
    rt.StepFrames(45);
    EXPECT_EQ(ui->GetUI(UIGameLevel::Path), nullptr);
}

TEST_F(GameLevelPanel, DrawsTheLevelScreen) {
    ASSERT_NE(ui->ShowUI(UIGameLevel::Path, false, UIArgs{1}), nullptr);
    rt.StepFrames(45);
    PanelTest::ExpectGolden("level_ui", "level");
}

} // namespace
