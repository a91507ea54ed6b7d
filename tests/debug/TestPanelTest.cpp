/*
 * Validates the test panel's template, then opens the panel through the manager, finds it active
 * after 45 frames, and finds it gone 45 frames after the close.
 */
#include <gtest/gtest.h>

#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/debug/UITest.h"
#include "src/ui/UIModuleEnum.h"
#include "support/PanelTestSupport.h"

namespace {

TEST(TestPanel, ValidatesOpensAndClosesThroughTheManager) {
    PanelTest::ScopedGameContent content;
    auto t = Engine::Assets::Load<Engine::Template>(UIModuleEnum::UITest);
    ASSERT_NE(t, nullptr);
    for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
        ADD_FAILURE() << issue.node << ": " << issue.message;
    Engine::Runtime rt;
    UIManager* ui = PanelTest::MakeUIManager(rt);
    // The cast gives null both when nothing was opened and when the panel is of another class, so
    // one assertion covers the two.
    auto* panel = dynamic_cast<UITest*>(ui->ShowUI(UIModuleEnum::UITest, false, UIArgs{1, std::string("x")}));
    ASSERT_NE(panel, nullptr);
    rt.StepFrames(45);
    EXPECT_TRUE(panel->IsActive());
    ui->CloseUI(UIModuleEnum::UITest);
    rt.StepFrames(45);
    EXPECT_EQ(ui->GetUI(UIModuleEnum::UITest), nullptr);
}

} // namespace
