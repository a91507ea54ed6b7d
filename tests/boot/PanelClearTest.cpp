/*
 * Opens the loading panel and an ordinary panel through a UI manager, calls
 * ClearPanelsSparingLoading and looks up which of them are left. The two tests differ in whether a
 * scene switch is under way at the time of the clear.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "src/app/SceneLoadManager.h"
#include "src/boot/PanelClear.h"
#include "src/ui/BaseUI.h"
#include "src/ui/UIManager.h"
#include "ui/UITestSupport.h"

namespace {

class PanelClearTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset source, the panel loader and the panel hooks are set through static calls and
        // outlive a single test; the source and loader are put in place before the UI manager is
        // made.
        Engine::Assets::SetSource(std::make_unique<UITest::LayeredSource>(std::vector<std::string>{
            std::string(LV_SOURCE_DIR) + "/tests/fixtures/boot", UITest::ContentRoot()}));
        UIRes::SetLoader(std::make_unique<ContentFolderLoader>());
        ui = UITest::MakeUIManager(rt);
        loader = Engine::GameObject::Create("SceneLoadManager")->AddComponent<SceneLoadManager>();
        SceneLoadManager::SetPanelHooks({});
    }
    // Members are destroyed after TearDown, so the Runtime still exists while the static source
    // and loader are reset.
    void TearDown() override {
        UIRes::SetLoader(nullptr);
        Engine::Assets::SetSource(nullptr);
    }
    UITest::ScopedConfig config;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    SceneLoadManager* loader = nullptr;
};

// The start scene clears the panels while the switch that brought it in still fades its loading
// panel out: that panel stays, the others go.
TEST_F(PanelClearTest, TheLoadingPanelSurvivesAClearDuringItsSwitch) {
    Engine::SceneManager::RegisterScene("IntermediaScene", [](Engine::Scene&) {});
    Engine::SceneManager::RegisterScene("StartScene", [](Engine::Scene&) {});
    ASSERT_NE(ui->ShowUI(SceneLoadManager::LoadingPanelPath), nullptr);
    ASSERT_NE(ui->ShowUI("Prefab/UI/UIEmptyPanel", true), nullptr);
    loader->LoadScene("StartScene");
    // The clear has to fall inside the switch; without this check the test could slip into the
    // case of the next one.
    ASSERT_TRUE(loader->IsSwitching());
    ClearPanelsSparingLoading();
    // The lookups come after two frames, so a close that completes on a later frame is counted
    // too.
    rt.StepFrames(2);
    EXPECT_NE(ui->GetUI(SceneLoadManager::LoadingPanelPath), nullptr);
    EXPECT_EQ(ui->GetUI("Prefab/UI/UIEmptyPanel"), nullptr);
}

// The same two panels without LoadScene: the loading panel is spared because of the switch, not
// because of its path alone.
TEST_F(PanelClearTest, WithoutASwitchEveryPanelCloses) {
    ASSERT_NE(ui->ShowUI(SceneLoadManager::LoadingPanelPath), nullptr);
    ASSERT_NE(ui->ShowUI("Prefab/UI/UIEmptyPanel", true), nullptr);
    ClearPanelsSparingLoading();
    rt.StepFrames(2);
    EXPECT_EQ(ui->GetUI(SceneLoadManager::LoadingPanelPath), nullptr);
    EXPECT_EQ(ui->GetUI("Prefab/UI/UIEmptyPanel"), nullptr);
}

} // namespace
