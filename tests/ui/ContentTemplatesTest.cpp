/*
 * Loads the framework's UI templates by path and checks them in two ways: the template validator
 * reads them all, then two panels are opened and closed through a UIManager. The first test needs
 * just the content; the second also sets up config and a runtime before the manager is made. It
 * ends by pinning the text of three path constants.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UITestSupport.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/ui/BackEventManager.h"
#include "src/ui/BaseUI.h"
#include "src/ui/CommonPrefabs.h"
#include "src/ui/TipMessage.h"
#include "src/ui/TopBarItem.h"
#include "src/ui/TopBarManager.h"
#include "src/ui/UIModuleEnum.h"

namespace {

// The framework's own templates as the game ships them: they validate and make what their users need.
TEST(ContentTemplatesTest, TheFrameworksTemplatesValidate) {
    UITest::ScopedContent content;
    const std::vector<std::string> paths{
        "Prefab/Framework/UIManager", UIManager::DefaultTipMessagePath, CommonPrefabs::CustomMessage,
        TopBarManager::TopBarPath,    TopBarItem::FlyCoinPath,          BackEventManager::ExitGamePath,
        UIModuleEnum::UIEmptyPanel,
    };
    for (const std::string& path : paths) {
        auto t = Engine::Assets::Load<Engine::Template>(path);
        // A template that fails to load ends the test, since the next line dereferences it.
        // Validator issues are non-fatal, so one run lists them for all the paths.
        ASSERT_NE(t, nullptr) << path;
        for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
            ADD_FAILURE() << path << " " << issue.node << ": " << issue.message;
    }
}

TEST(ContentTemplatesTest, ThePanelTemplatesOpenAsPanels) {
    UITest::ScopedConfig config;
    UITest::ScopedContent content;
    Engine::Runtime rt;
    UIManager* ui = UITest::MakeUIManager(rt);
    ASSERT_NE(ui->WaitingObj.Get(), nullptr);
    for (const char* path : {BackEventManager::ExitGamePath, UIModuleEnum::UIEmptyPanel}) {
        BaseUI* panel = ui->ShowUI(path);
        ASSERT_NE(panel, nullptr) << path;
        EXPECT_NE(panel->m_root.Get(), nullptr) << path;
        ui->CloseUI(panel, nullptr, true);
    }
    // One side becomes a std::string so that the text is compared; two const char* would compare
    // addresses.
    EXPECT_EQ(std::string(UIModuleEnum::ExitGame), BackEventManager::ExitGamePath);
    EXPECT_EQ(std::string(UIModuleEnum::UICommonTipWithTitle), "UICommonTipWithTitle");
    EXPECT_EQ(std::string(UIModuleEnum::GameStartPanel), "Prefab/GameUI/Panel/GameStartPanel");
}

} // namespace
