/*
 * Drives the UI manager on a stepped engine runtime and checks hook order, the panel stack, the
 * mask and the close callbacks. A test opens test prefabs through Show, lets frames pass with
 * Settle, and compares what the panels wrote to a shared journal. Take empties that journal, so
 * each comparison covers only what happened since the previous Take. Checks made without stepping
 * frames in between require the manager to have finished inside the call itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPanel.h"
#include "UITestSupport.h"
#include "engine/core/Log.h"
#include "src/ui/BaseUI.h"
#include "src/ui/UIManager.h"

namespace {

using Journal = std::vector<std::string>;

class UIManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal is reached through a static accessor, so lines written during an earlier
        // test would otherwise still be in it.
        RecordingPanel::Journal().clear();
        ui = UITest::MakeUIManager(rt);
        ASSERT_NE(ui, nullptr);
    }
    // Prefixes the test prefab folder, so Show("PanelA") opens "Prefab/Test/PanelA". The result is
    // null when ShowUI returns null and also when the panel is not a RecordingPanel.
    RecordingPanel* Show(const std::string& name, bool pop = false, UIArgs args = {}) {
        return dynamic_cast<RecordingPanel*>(ui->ShowUI("Prefab/Test/" + name, pop, args));
    }
    // Hooks written since the last call.
    Journal Take() {
        // A moved-from vector has unspecified contents, so the clear below is what guarantees an
        // empty journal for the next call.
        Journal out = std::move(RecordingPanel::Journal());
        RecordingPanel::Journal().clear();
        return out;
    }
    Engine::GameObject* Mask() const { return ui->BgMask->gameObject(); }
    // True when the mask is active and sits directly below the panel.
    bool MaskBelow(BaseUI* panel) const {
        Engine::GameObject* m = ui->BgMask->gameObject();
        Engine::GameObject* p = panel->gameObject();
        // Sibling indices mean something only under one parent, hence the parent check first. With
        // the mask at index 2, the panel has to be at 3.
        return m->ActiveSelf() && m->Parent() == p->Parent() &&
               m->GetSiblingIndex() + 1 == p->GetSiblingIndex();
    }
    // Resolves the handles to plain pointers so that the stack can be compared with a literal
    // list, bottom panel first and current panel last.
    std::vector<BaseUI*> Stack() const {
        std::vector<BaseUI*> out;
        for (const auto& h : ui->UIStack)
            out.push_back(h.Get());
        return out;
    }
    void Settle() { rt.StepFrames(45); } // longer than any panel animation (0.5 s)

    // Members are destroyed in reverse order, so the runtime goes before the content and settings
    // it was using. The ui pointer owns nothing.
    UITest::ScopedConfig config;
    UITest::ScopedContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
};

TEST_F(UIManagerTest, OpeningASecondPanelPausesTheFirstAndClosingItResumesIt) {
    RecordingPanel* a = Show("PanelA");
    ASSERT_NE(a, nullptr);
    // No frame has run since Show, so these three hooks must fire inside ShowUI; Start comes only
    // with the frames stepped next.
    EXPECT_EQ(Take(), (Journal{"Awake", "PanelA:SetData", "PanelA:Resume"}));
    Settle();
    EXPECT_EQ(Take(), (Journal{"PanelA:Start"}));
    EXPECT_TRUE(MaskBelow(a));

    RecordingPanel* b = Show("PanelB", false, {std::any(7)});
    // The new panel is resumed before the old one is paused.
    EXPECT_EQ(Take(), (Journal{"Awake", "PanelB:SetData", "PanelB:Resume", "PanelA:Pause"}));
    EXPECT_EQ(std::any_cast<int>(b->lastArgs.at(0)), 7);
    EXPECT_FALSE(a->IsActive());
    EXPECT_TRUE(b->IsActive());
    EXPECT_EQ(ui->CurUI(), b);
    EXPECT_EQ(Stack(), (std::vector<BaseUI*>{a, b}));
    EXPECT_TRUE(MaskBelow(b));

    Settle();
    // Drops what PanelB wrote while settling, so the next comparison holds the close alone.
    Take();
    b->Close();
    Settle();
    // PanelA resumes only after PanelB has finished closing, not when the close begins.
    EXPECT_EQ(Take(), (Journal{"PanelB:Pause", "PanelB:Close", "PanelA:Resume"}));
    EXPECT_EQ(ui->CurUI(), a);
    EXPECT_TRUE(a->IsActive());
    EXPECT_EQ(Stack(), (std::vector<BaseUI*>{a}));
    EXPECT_TRUE(MaskBelow(a));
    EXPECT_EQ(ui->GetUI("Prefab/Test/PanelB"), nullptr);
}

TEST_F(UIManagerTest, APopUpLeavesThePanelBelowActiveAndTheMaskReturnsBelowItAfterwards) {
    RecordingPanel* a = Show("PanelA");
    Settle();
    Take();
    RecordingPanel* b = Show("PanelB", true);
    EXPECT_EQ(Take(), (Journal{"Awake", "PanelB:SetData", "PanelB:Resume"}));
    EXPECT_TRUE(a->IsActive());
    EXPECT_TRUE(MaskBelow(b));
    Settle();
    Take();

    ui->CloseUI(b);
    Settle();
    // No OnResume for A: it was never paused.
    EXPECT_EQ(Take(), (Journal{"PanelB:Pause", "PanelB:Close"}));
    EXPECT_EQ(ui->CurUI(), a);
    // Mended: the mask goes back under the panel that is current again.
    EXPECT_TRUE(MaskBelow(a));
}

TEST_F(UIManagerTest, ShowingTheCurrentPanelAgainKeepsItActive) {
    RecordingPanel* a = Show("PanelA");
    Settle();
    Take();
    // The explicit std::string matters: std::any("x") would hold a const char*, and the any_cast
    // to std::string below would throw.
    RecordingPanel* again = Show("PanelA", false, {std::any(std::string("x"))});
    // The same object comes back, and the journal below has no second Awake; only the data is set
    // anew.
    EXPECT_EQ(again, a);
    // Mended: it is not paused right after being resumed.
    EXPECT_EQ(Take(), (Journal{"PanelA:SetData", "PanelA:Resume"}));
    EXPECT_TRUE(a->IsActive());
    EXPECT_TRUE(MaskBelow(a));
    EXPECT_EQ(std::any_cast<std::string>(a->lastArgs.at(0)), "x");
    EXPECT_EQ(ui->UIList.size(), 1u);
    EXPECT_TRUE(ui->Back());
}

TEST_F(UIManagerTest, ReuseByPathUnlessMultiple) {
    RecordingPanel* a = Show("PanelA");
    Show("PanelB");
    // The open list stays A, B while the stack now ends with A: reuse changes the stacking order,
    // not the opening order.
    EXPECT_EQ(Show("PanelA"), a);
    EXPECT_EQ(Stack().back(), a);
    EXPECT_EQ(ui->UIList.front().Get(), a); // a reused panel keeps its place in the open list

    RecordingPanel* m1 = Show("Many");
    RecordingPanel* m2 = Show("Many");
    EXPECT_NE(m1, m2);
    // With two panels open under one path, the lookup gives the one opened first.
    EXPECT_EQ(ui->GetUI("Prefab/Test/Many"), m1);
}

TEST_F(UIManagerTest, AMissingPanelIsReportedAndChangesNothing) {
    RecordingPanel* a = Show("PanelA");
    for (const char* path : {"Prefab/Test/DoesNotExist", "Prefab/Test/NotAPanel"}) {
        // A fresh capture for each path, so the message for the first cannot satisfy the check for
        // the second.
        Engine::LogCapture log;
        EXPECT_EQ(ui->ShowUI(path), nullptr);
        EXPECT_TRUE(log.Contains(std::string(path) + " is null")) << path;
    }
    EXPECT_EQ(ui->CurUI(), a);
    EXPECT_EQ(ui->UIList.size(), 1u);
    EXPECT_EQ(Stack(), (std::vector<BaseUI*>{a}));
    EXPECT_TRUE(a->IsActive());
}

TEST_F(UIManagerTest, ClosingAPanelThatIsNotCurrentLeavesCurrentAndMaskAlone) {
    RecordingPanel* a = Show("PanelA");
    RecordingPanel* b = Show("PanelB");
    Settle();
    // PanelA lies below PanelB here, so closing it must only take it out of the stack.
    ui->CloseUI(a);
    Settle();
    EXPECT_EQ(ui->CurUI(), b);
    EXPECT_TRUE(MaskBelow(b));
    EXPECT_EQ(Stack(), (std::vector<BaseUI*>{b}));
}

TEST_F(UIManagerTest, ClearFinishesEvenWhenAPanelIsInItsExitAnimation) {
    Show("PanelA");
    RecordingPanel* b = Show("PanelB");
    Show("PanelC");
    Settle();
    bool closedB = false;
    // PanelB is the middle one of three, so Clear meets a panel already closing after it has dealt
    // with PanelC.
    ui->CloseUI(b, [&] { closedB = true; });
    rt.StepFrames(5);
    // Guards the setup: if five frames were enough to finish the exit, the rest would no longer
    // test an interrupted close.
    ASSERT_TRUE(b->IsCloseing());
    Take();

    ui->Clear(0); // mended: would spin for ever on the closing panel
    // No frames are stepped after Clear, so both lists must be empty and the callback run by the
    // time it returns.
    EXPECT_TRUE(ui->UIList.empty());
    EXPECT_TRUE(ui->UIStack.empty());
    EXPECT_EQ(ui->CurUI(), nullptr);
    EXPECT_TRUE(closedB);
    EXPECT_FALSE(Mask()->ActiveSelf());
    // Newest first, each close resuming the panel below; B's close is completed in its turn, with its
    // callback.
    EXPECT_EQ(Take(), (Journal{"PanelC:Pause", "PanelC:Close", "PanelB:Resume", "PanelB:Pause",
                               "PanelB:Close", "PanelA:Resume", "PanelA:Pause", "PanelA:Close"}));
    Settle();
    EXPECT_TRUE(Take().empty()); // the cut exit animation calls back no more
}

TEST_F(UIManagerTest, ClearKeepsTheOldestPanels) {
    RecordingPanel* a = Show("PanelA");
    Show("PanelB");
    Show("PanelC");
    // The argument is the number of panels to keep: of A, B and C, the last two close and A,
    // paused until now, is active again.
    ui->Clear(1);
    ASSERT_EQ(ui->UIList.size(), 1u);
    EXPECT_EQ(ui->UIList.front().Get(), a);
    EXPECT_EQ(ui->CurUI(), a);
    EXPECT_TRUE(a->IsActive());
}

TEST_F(UIManagerTest, ReopeningDuringTheCloseCancelsIt) {
    RecordingPanel* a = Show("PanelA");
    Settle();
    bool called = false;
    ui->CloseUI(a, [&] { called = true; });
    rt.StepFrames(10);
    ASSERT_TRUE(a->IsCloseing());
    EXPECT_EQ(Show("PanelA"), a);
    EXPECT_FALSE(a->IsCloseing()); // mended: it could never be closed again
    Settle();
    EXPECT_EQ(ui->GetUI("Prefab/Test/PanelA"), a);
    // Cancelling the close drops its callback for good, even after the frames in which the exit
    // would have ended.
    EXPECT_FALSE(called);
    EXPECT_TRUE(a->IsActive());
    // The root must end at full scale, whatever the interrupted exit did to it.
    EXPECT_EQ(a->m_root->transform()->LocalScale().x, 1.0f);

    // A second close has to run to its end, which shows that no closing state was left behind.
    ui->CloseUI(a);
    Settle();
    EXPECT_EQ(ui->GetUI("Prefab/Test/PanelA"), nullptr);
}

TEST_F(UIManagerTest, MaskClickAndBackCloseOnlyClosablePanels) {
    // Invokes the button's click event directly, so no pointer input or hit test is involved.
    auto clickMask = [&] { ui->BgMask->GetComponent<Engine::UI::Button>()->OnClick().Invoke(); };
    RecordingPanel* sticky = Show("Sticky");
    Settle();
    clickMask();
    Settle();
    EXPECT_EQ(ui->GetUI("Prefab/Test/Sticky"), sticky);
    // Back reports whether it could act: false for this panel, while the same call gives true for
    // PanelA in an earlier test.
    EXPECT_FALSE(ui->Back());

    RecordingPanel* a = Show("PanelA");
    Settle();
    clickMask();
    Settle();
    EXPECT_EQ(ui->GetUI("Prefab/Test/PanelA"), nullptr);
    EXPECT_EQ(ui->CurUI(), sticky);
    (void)a;
}

TEST_F(UIManagerTest, ClosingDuringTheEnterAnimationSkipsTheOpenListener) {
    RecordingPanel* a = Show("PanelA");
    int opened = 0, closed = 0;
    a->OnOpenLister.Add([&] { ++opened; });
    a->OnCloseLister.Add([&] { ++closed; });
    rt.StepFrames(5);
    ui->CloseUI(a);
    Settle();
    EXPECT_EQ(opened, 0);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(ui->GetUI("Prefab/Test/PanelA"), nullptr);

    // The counter-check: left to finish its entry, a panel does call the listener, so the zero
    // above is not from a listener that never fires.
    RecordingPanel* b = Show("PanelB");
    b->OnOpenLister.Add([&] { ++opened; });
    Settle();
    EXPECT_EQ(opened, 1);
}

TEST_F(UIManagerTest, PanelsWithoutAnimationCloseAtOnce) {
    for (const char* name : {"NoRoot", "Plain"}) {
        BaseUI* p = Show(name);
        ASSERT_NE(p, nullptr) << name;
        bool done = false;
        // Neither panel gets a frame between this call and the checks, so the callback must run
        // before CloseUI returns.
        ui->CloseUI(p, [&] { done = true; });
        EXPECT_TRUE(done) << name;
        EXPECT_EQ(ui->GetUI(std::string("Prefab/Test/") + name), nullptr);
    }
}

TEST_F(UIManagerTest, ClosedPanelsAreHandedBackAndReused) {
    RecordingPanel* a = Show("PanelA");
    // Kept before the close, because the checks follow the game object while it is parked and when
    // it is handed out again.
    Engine::GameObject* object = a->gameObject();
    ui->CloseUI(a, nullptr, true);
    EXPECT_EQ(content.Loader().ParkedCount("Prefab/Test/PanelA"), 1);
    EXPECT_FALSE(object->ActiveSelf());
    RecordingPanel* again = Show("PanelA");
    EXPECT_EQ(again->gameObject(), object);
    EXPECT_EQ(content.Loader().ParkedCount("Prefab/Test/PanelA"), 0);
    EXPECT_TRUE(object->ActiveInHierarchy());
    EXPECT_EQ(object->Parent(), ui->CommonLayer->gameObject());
}

TEST_F(UIManagerTest, TemplatesCarryThePanelsAnimationSettings) {
    BaseUI* slide = Show("Slide");
    const UIAnimatioinDetail& d = slide->m_AnimationDetail;
    EXPECT_EQ(d.m_AnimationType, UIAnimationType::Custom);
    EXPECT_EQ(d.m_ShowAnimationStyle, UIAnimationStyle::MOVE_FROM_LEFT);
    EXPECT_EQ(d.m_HideAnimationStyle, UIAnimationStyle::MOVE_FROM_RIGHT);
    // The resolution is set to 1280 wide in MakeUIManager, so the entry starts at -1.5 * 1280 =
    // -1920 and settles at 0.
    EXPECT_FLOAT_EQ(slide->m_root->transform()->LocalPosition().x, -1.5f * 1280);
    Settle();
    EXPECT_FLOAT_EQ(slide->m_root->transform()->LocalPosition().x, 0.0f);
}

TEST_F(UIManagerTest, LayersTakeTheirPanels) {
    BaseUI* tips = Show("Tips");
    EXPECT_EQ(tips->gameObject()->Parent(), ui->TipLayer->gameObject());
    // MaskBelow also compares parents, so the mask must have moved into the tip layer along with
    // the panel.
    EXPECT_TRUE(MaskBelow(tips));
}

TEST_F(UIManagerTest, WaitingCountsNestAndRestartsAfterGoingNegative) {
    Engine::GameObject* waiting = ui->WaitingObj.Get();
    ASSERT_NE(waiting, nullptr);
    // The count runs 1, 2, 1, 0, -1. The next show sets it to 1 instead of adding to -1, which
    // would give 0 and leave the indicator hidden.
    ui->showWaiting();
    ui->showWaiting();
    ui->hideWaiting();
    EXPECT_TRUE(waiting->ActiveSelf());
    ui->hideWaiting();
    ui->hideWaiting();
    EXPECT_FALSE(waiting->ActiveSelf());
    EXPECT_EQ(ui->showWaitingCount, -1);
    ui->showWaiting();
    EXPECT_EQ(ui->showWaitingCount, 1);
    EXPECT_TRUE(waiting->ActiveSelf());

    ui->DisableClick(true);
    EXPECT_TRUE(ui->ClickMask->gameObject()->ActiveSelf());
    ui->DisableClick(false);
    EXPECT_FALSE(ui->ClickMask->gameObject()->ActiveSelf());
}

TEST_F(UIManagerTest, ShowAndCloseNotificationsCarryThePanel) {
    std::vector<std::string> seen;
    // The listeners read the panel's prefab name, so the panel must still be usable when the close
    // notification is raised.
    ui->OnUIShow.Add([&](BaseUI* p) { seen.push_back("show " + p->m_PrefabName); });
    ui->OnUIClose.Add([&](BaseUI* p) { seen.push_back("close " + p->m_PrefabName); });
    BaseUI* a = Show("PanelA");
    ui->CloseUI(a, nullptr, true);
    EXPECT_EQ(seen, (std::vector<std::string>{"show Prefab/Test/PanelA", "close Prefab/Test/PanelA"}));
}

} // namespace
