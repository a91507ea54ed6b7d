#include <gtest/gtest.h>

#include <climits>

#include "BackKeyFixture.h"
#include "UITestSupport.h"
#include "engine/app/Driver.h"
#include "engine/app/Input.h"
#include "engine/app/InputScriptRunner.h"
#include "engine/core/Log.h"
#include "src/ui/BackEventManager.h"
#include "src/ui/UIManager.h"

namespace {

// Input scripts against the game's own panels: the back key of a script reaches the back-key chain the
// start-up registers, and a scripted tap reaches a panel's button through the event system.
class ScriptedBackKeyTest : public UITest::BackKeyFixture {
protected:
    // `headless` false plays it as in a window, where the run does not end with the script.
    int Play(const char* text, bool headless = true) {
        std::string error;
        auto script = Engine::InputScript::Parse(text, error);
        EXPECT_TRUE(script) << error;
        if (!script) return -1;
        Engine::HeadlessDriver driver;
        Engine::InputScriptRunner runner(std::move(*script), driver, headless);
        for (int f = 0; f < 60 * 30 && !rt.QuitRequested(); ++f) {
            double dt = driver.NextDelta();
            rt.Step(dt, driver.Now());
            runner.AfterFrame();
        }
        runner.RunEnded();
        return runner.ExitStatus();
    }

    Engine::LogCapture log;
};

TEST_F(ScriptedBackKeyTest, EscapeOpensTheExitPanelAndItsLeaveButtonQuits) {
    // The tap follows the key at once: it waits for the panel to stop zooming in, else the button would
    // move away from under the press and the click be lost.
    EXPECT_EQ(Play("key Escape\ntap root/LeaveButton 5", false), 0);
    EXPECT_NE(ui->GetUI(BackEventManager::ExitGamePath), nullptr);
    EXPECT_TRUE(log.Contains("BackEvent:Start Back"));
    EXPECT_TRUE(log.Contains("input script: done"));
    // Played as in a window, only the leave button can have asked the engine to quit.
    EXPECT_TRUE(rt.QuitRequested());
}

TEST_F(ScriptedBackKeyTest, APanelClosedByTheBackKeyIsGoneForTheNextStep) {
    ui->ShowUI("Prefab/Test/PanelA");
    EXPECT_EQ(Play("wait 1\nkey Back\nwait 1\nquit"), 0);
    EXPECT_EQ(ui->GetUI("Prefab/Test/PanelA"), nullptr);
    EXPECT_EQ(ui->GetUI(BackEventManager::ExitGamePath), nullptr);
}

TEST_F(ScriptedBackKeyTest, TheGameQuittingInTheMiddleOfAStepFailsTheScript) {
    EXPECT_EQ(Play("key Escape\ntap root/LeaveButton 5\nwait 5"), 3);
    EXPECT_TRUE(log.Contains("input script: line 3: the run ended before the step finished"));
}
} // namespace
