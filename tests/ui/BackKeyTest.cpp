/*
 * Tests how a press of the back key is passed along a chain of handlers until one answers true.
 * BackChainTest calls BackEventManager directly with recording handlers and checks the order, the
 * log and the registrations. BackKeyTest simulates the Escape key and lets the runtime's frames
 * carry it to the real panel manager, then looks at which panels are open.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>
#include <string>
#include <vector>

#include "BackKeyFixture.h"
#include "UITestSupport.h"
#include "engine/app/Input.h"
#include "engine/core/Log.h"
#include "src/ui/BackEventManager.h"
#include "src/ui/BaseUI.h"
#include "src/ui/UIManager.h"

namespace {

// Handlers with an identity of their own (target and method), answering as told.
struct Handlers {
    std::vector<std::string>* calls;
    bool answerA = false, answerB = false, answerC = false;
    // The comma operator records the call first and then yields the preset answer.
    bool A() { return calls->push_back("A"), answerA; }
    bool B() { return calls->push_back("B"), answerB; }
    bool C() { return calls->push_back("C"), answerC; }
    bool Throws() {
        calls->push_back("T");
        throw std::runtime_error("broken handler");
    }
};

class BackChainTest : public ::testing::Test {
protected:
    // Binds a method to the fixture's one Handlers object. Two calls with the same method make
    // equal handlers, which lets a test unsubscribe with a newly built one.
    BackEventManager::Handler Of(bool (Handlers::*m)()) { return {&h, m}; }
    // Keeps only the back chain's own messages, so unrelated logging cannot upset an exact
    // comparison.
    std::vector<std::string> BackLines() const {
        std::vector<std::string> out;
        for (const auto& l : log.Lines())
            if (l.text.find("BackEvent:") != std::string::npos ||
                l.text.find("BackEventManager") != std::string::npos)
                out.push_back(l.text);
        return out;
    }

    UITest::ScopedConfig config;
    Engine::Runtime rt;
    std::vector<std::string> calls;
    Handlers h{&calls};
    Engine::LogCapture log;
};

// Subscribed as 2, 1, 3 to show that priority decides and not arrival. B answers true, so C is
// neither called nor logged.
TEST_F(BackChainTest, AsksInAscendingPriorityUntilOneTakesTheKey) {
    BackEventManager::Subscribe(Of(&Handlers::B), 2, "second");
    BackEventManager::Subscribe(Of(&Handlers::A), 1, "first");
    BackEventManager::Subscribe(Of(&Handlers::C), 3, "third");
    h.answerB = true;
    BackEventManager::Inst()->Back();
    EXPECT_EQ(calls, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(BackLines(),
              (std::vector<std::string>{"[I]> BackEvent:Start Back", "[I]> BackEvent:first:false,priority:1",
                                        "[I]> BackEvent:second:true,priority:2"}));
}

TEST_F(BackChainTest, HandlersOfOnePriorityKeepTheirSubscriptionOrder) {
    // Mended: the order among equal priorities no longer changes with later additions. Enough handlers
    // that an unstable sort would shuffle them.
    std::vector<int> order;
    // Multiples of 3 get priority 1 (14 handlers), the other 26 get 5. All answer false, so a
    // single press visits the 40 of them.
    for (int i = 0; i < 40; ++i)
        BackEventManager::Subscribe([&order, i] { return order.push_back(i), false; }, i % 3 == 0 ? 1 : 5,
                                    "h" + std::to_string(i));
    // The second round shows that dispatching leaves the order as it was.
    for (int round = 0; round < 2; ++round) {
        order.clear();
        BackEventManager::Inst()->Back();
        std::vector<int> expected;
        for (int i = 0; i < 40; i += 3)
            expected.push_back(i);
        for (int i = 0; i < 40; ++i)
            if (i % 3 != 0) expected.push_back(i);
        EXPECT_EQ(order, expected);
    }
}

// A throw counts as an answer of false: two errors are logged and the key goes on to the next
// handler.
TEST_F(BackChainTest, AThrowingHandlerIsLoggedAndSkipped) {
    BackEventManager::Subscribe(Of(&Handlers::Throws), 1, "broken");
    BackEventManager::Subscribe(Of(&Handlers::A), 2, "fine");
    h.answerA = true;
    BackEventManager::Inst()->Back();
    EXPECT_EQ(calls, (std::vector<std::string>{"T", "A"}));
    EXPECT_TRUE(log.Contains("[E]> Register action broken throw a error in BackEventManager "));
    EXPECT_TRUE(log.Contains("broken handler"));
    EXPECT_EQ(log.Count(Engine::LogType::Error), 2);
    EXPECT_TRUE(log.Contains("[I]> BackEvent:broken:false,priority:1"));
    EXPECT_TRUE(log.Contains("[I]> BackEvent:fine:true,priority:2"));
}

// Handler and priority together identify a registration; the name does not. A therefore stands at
// both 1 and 5, while the second A at 5 is dropped and the first one's name stays.
TEST_F(BackChainTest, RegistrationsAreByHandlerAndPriority) {
    BackEventManager::Subscribe(Of(&Handlers::A), 1, "x");
    BackEventManager::Subscribe(Of(&Handlers::A), 5, "x");
    BackEventManager::Subscribe(Of(&Handlers::A), 5, "dup"); // equal item: ignored
    BackEventManager::Subscribe({}, 3, "empty");             // empty handler: ignored
    BackEventManager::Subscribe(Of(&Handlers::B), 2, "x");
    ASSERT_EQ(BackEventManager::Inst()->actionHandlers.size(), 3u);
    EXPECT_FALSE(BackEventManager::HasActionItem("dup"));
    EXPECT_FALSE(BackEventManager::HasActionItem("empty"));

    BackEventManager::UnSubscribe(Of(&Handlers::A), 1);
    ASSERT_EQ(BackEventManager::Inst()->actionHandlers.size(), 2u);
    // What remains is B at 2 and A at 5, in that order. Asking by handler alone still finds A,
    // whatever its priority.
    EXPECT_EQ(BackEventManager::Inst()->actionHandlers[1].priority, 5);
    EXPECT_TRUE(BackEventManager::HasActionItem(Of(&Handlers::A)));
    BackEventManager::UnSubscribe(Of(&Handlers::C), 5); // not registered: nothing

    // Removing by name takes out each registration that carries it, here both B and A.
    BackEventManager::UnSubscribe(std::string("x"));
    EXPECT_TRUE(BackEventManager::Inst()->actionHandlers.empty());
    EXPECT_FALSE(BackEventManager::HasActionItem(Of(&Handlers::B)));
}

TEST_F(BackChainTest, AnEmptyChainOnlyLogsTheStart) {
    BackEventManager::Inst()->Back();
    EXPECT_EQ(BackLines(), (std::vector<std::string>{"[I]> BackEvent:Start Back"}));
}

TEST_F(BackChainTest, AHandlerMayLeaveTheChainWhileItRuns) {
    struct Leaver {
        std::vector<std::string>* calls;
        bool Go() {
            calls->push_back("leaver");
            // A handler rebuilt from this and the method equals the one subscribed below, so the
            // entry is found and removed.
            BackEventManager::UnSubscribe(BackEventManager::Handler{this, &Leaver::Go}, 1);
            return false;
        }
    } leaver{&calls};
    BackEventManager::Subscribe({&leaver, &Leaver::Go}, 1, "leaver");
    BackEventManager::Subscribe(Of(&Handlers::A), 2, "a");
    BackEventManager::Subscribe(Of(&Handlers::B), 3, "b");
    // The leaver runs at index 0 and removes itself, which moves a to index 0 and b to 1. The
    // dispatch continues at index 1, so b is asked next and a is not asked during this press.
    BackEventManager::Inst()->Back();
    // The dispatch goes on by index over the changed list.
    EXPECT_EQ(calls, (std::vector<std::string>{"leaver", "B"}));
}

// The back key through the real panels: the two handlers start-up registers.
class BackKeyTest : public UITest::BackKeyFixture {
protected:
    // Key down and key up each get a frame of their own, so a later call counts as a new press.
    void PressBack() {
        Engine::Input::SimulateKeyDown(Engine::KeyCode::Escape);
        rt.StepFrames(1);
        Engine::Input::SimulateKeyUp(Engine::KeyCode::Escape);
        rt.StepFrames(1);
    }
};

TEST_F(BackKeyTest, WithNoPanelTheKeyOpensExitGameAndASecondPressClosesIt) {
    PressBack();
    BaseUI* exit = ui->GetUI(BackEventManager::ExitGamePath);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(ui->CurUI(), exit);
    rt.StepFrames(40);
    PressBack();
    rt.StepFrames(40);
    EXPECT_EQ(ui->GetUI(BackEventManager::ExitGamePath), nullptr);
    EXPECT_EQ(ui->CurUI(), nullptr);
}

// The panel manager takes the key at priority 1, so the exit handler is not reached and no exit
// panel appears.
TEST_F(BackKeyTest, AnOpenPanelIsClosedFirst) {
    BaseUI* a = ui->ShowUI("Prefab/Test/PanelA");
    rt.StepFrames(40);
    PressBack();
    rt.StepFrames(40);
    EXPECT_EQ(ui->GetUI("Prefab/Test/PanelA"), nullptr);
    EXPECT_EQ(ui->GetUI(BackEventManager::ExitGamePath), nullptr);
    (void)a;
}

// One press does both: the panel manager leaves the sticky panel open and passes the key on, and
// the last handler opens the exit panel.
TEST_F(BackKeyTest, APanelThatCannotBeClosedPassesTheKeyOn) {
    ui->ShowUI("Prefab/Test/Sticky");
    rt.StepFrames(40);
    PressBack();
    EXPECT_NE(ui->GetUI("Prefab/Test/Sticky"), nullptr);
    EXPECT_NE(ui->GetUI(BackEventManager::ExitGamePath), nullptr);
}

TEST_F(BackKeyTest, TheExitPanelsLeaveButtonAsksTheEngineToQuit) {
    PressBack();
    BaseUI* exit = ui->GetUI(BackEventManager::ExitGamePath);
    ASSERT_NE(exit, nullptr);
    auto* leave = exit->gameObject()->FindChild("root/LeaveButton")->GetComponent<Engine::UI::Button>();
    // Invokes the click directly, without pointer input. Quitting is only a request flag on the
    // runtime, so the test can go on and read it.
    leave->OnClick().Invoke();
    EXPECT_TRUE(rt.QuitRequested());
}

} // namespace
