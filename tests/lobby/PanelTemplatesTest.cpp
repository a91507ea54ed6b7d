#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PanelFixture.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/ui/UIModuleEnum.h"

namespace {

const std::vector<std::string>& PanelPaths() {
    static const std::vector<std::string> paths{
        UIModuleEnum::UIUserAgreementPanel,
        UIModuleEnum::UILogin,
        UIModuleEnum::UIPreStory,
        UIModuleEnum::UIAnnouncement,
        UIModuleEnum::UIGameLoading,
        UIModuleEnum::UISceneLoading,
        UIModuleEnum::UIDataErrorPanel,
        UIModuleEnum::UINetworkErrorPanel,
        UIModuleEnum::UILobby,
        UIModuleEnum::UIStoryPanel,
        UIModuleEnum::UISimpleChoosePanel,
        UIModuleEnum::UIDialogPanel,
    };
    return paths;
}

// Every child path, sprite and component of the shipped templates exists.
TEST(PanelTemplates, Validate) {
    PanelTest::ScopedGameContent content;
    for (const std::string& path : PanelPaths()) {
        auto t = Engine::Assets::Load<Engine::Template>(path);
        ASSERT_NE(t, nullptr) << path;
        for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
            ADD_FAILURE() << path << " " << issue.node << ": " << issue.message;
    }
}

// Every "@" text of the panels names a row of the localisation table in both languages.
TEST(PanelTemplates, EveryAuthoredTextIsLocalised) {
    using Framework::Tables::LanguageTool;
    for (auto lang : {LanguageTool::LangType::EN, LanguageTool::LangType::CHN}) {
        PanelTest::ScopedGameContent content(lang);
        Engine::Runtime rt;
        UIManager* ui = PanelTest::MakeUIManager(rt);
        UserLogic::Inst()->User = UserBo::From(UserModel{}, UserExtendModel{}, PropsModel{});
        for (const std::string& path : PanelPaths()) {
            BaseUI* panel = ui->ShowUI(path);
            ASSERT_NE(panel, nullptr) << path;
            for (auto* text : panel->gameObject()->GetComponentsInChildren<Engine::UI::Text>(true)) {
                EXPECT_NE(text->GetText().rfind("@", 0), 0u) << path << ": " << text->GetText();
                EXPECT_EQ(text->GetText().rfind("id:", 0), std::string::npos)
                    << path << ": " << text->GetText();
            }
            ui->CloseUI(panel, nullptr, true);
            rt.StepFrames(40);
        }
    }
}

class PanelOpenClose : public PanelFixture {};

// Each panel opens as the manager's current panel and is gone once closed.
TEST_F(PanelOpenClose, EachPanelOpensAndClosesThroughTheManager) {
    for (const std::string& path : PanelPaths()) {
        // Without a story the story players finish by themselves (its own tests play stories in it).
        if (path == UIModuleEnum::UIStoryPanel || path == UIModuleEnum::UIDialogPanel) continue;
        BaseUI* panel = ui->ShowUI(path);
        ASSERT_NE(panel, nullptr) << path;
        EXPECT_EQ(ui->CurUI(), panel) << path;
        Settle();
        EXPECT_TRUE(panel->IsActive()) << path;
        ui->CloseUI(path);
        Settle();
        EXPECT_FALSE(Open(path)) << path;
    }
}

} // namespace
