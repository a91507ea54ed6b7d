/*
 * Tests the pop-up queue, which orders panels by index and shows the next one when the way is
 * clear. Entries go in through Push; the first is shown by Pop, or by the close of the last
 * ordinary panel when the queue listens to the UI manager's events. From then on, closing a pop-up
 * brings the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingPanel.h"
#include "UITestSupport.h"
#include "src/ui/PopStackManager.h"

namespace {

class PopStackTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = UITest::MakeUIManager(rt);
        queue = PopStackManager::Inst();
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        // Joins name and index, such as "b@1", so one comparison checks order and indices
        // together.
        for (const auto& d : queue->PopStack)
            out.push_back(d.UIName + "@" + std::to_string(d.popIndex));
        return out;
    }

    UITest::ScopedConfig config;
    UITest::ScopedContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    PopStackManager* queue = nullptr;
};

TEST_F(PopStackTest, PushKeepsTheQueueInIndexOrderWithEqualIndicesFirstComeFirst) {
    queue->Push("a", 5, nullptr, {});
    queue->Push("b", 1, nullptr, {});
    queue->Push("c", 5, nullptr, {});
    queue->Push("d", 3, nullptr, {});
    queue->Push("e", 9, nullptr, {});
    EXPECT_EQ(Names(), (std::vector<std::string>{"b@1", "d@3", "a@5", "c@5", "e@9"}));
    EXPECT_EQ(ui->UIList.size(), 0u); // nothing shown by pushing
    queue->Clear();
    EXPECT_TRUE(queue->PopStack.empty());
}

TEST_F(PopStackTest, EachQueuedPanelFollowsWhenThePreviousCloses) {
    std::vector<BaseUI*> shown;
    // Pushed in reverse, so PanelA coming first proves that the index decides and not the order of
    // pushing.
    queue->Push("Prefab/Test/PanelB", 2, [&](BaseUI* p) { shown.push_back(p); }, {std::any(2)});
    queue->Push("Prefab/Test/PanelA", 1, [&](BaseUI* p) { shown.push_back(p); }, {std::any(1)});
    queue->Pop();
    ASSERT_EQ(shown.size(), 1u);
    auto* a = dynamic_cast<RecordingPanel*>(shown[0]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_PrefabName, "Prefab/Test/PanelA");
    EXPECT_TRUE(a->IsPop);
    EXPECT_EQ(std::any_cast<int>(a->lastArgs.at(0)), 1);
    EXPECT_EQ(queue->CurPopUI.Get(), a);

    // Pop is not called again: closing A shows B before CloseUI returns, with no frame stepped.
    ui->CloseUI(a, nullptr, true);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1]->m_PrefabName, "Prefab/Test/PanelB");
    ui->CloseUI(shown[1], nullptr, true);
    EXPECT_EQ(queue->CurPopUI.Get(), nullptr);
    EXPECT_TRUE(ui->UIList.empty());
}

TEST_F(PopStackTest, TheQueueWaitsForNonPopPanelsShownSinceTheLastPop) {
    // The handlers must be attached before the panels are shown, or uisFromLastPop would not count
    // them.
    ui->OnUIShow.Add({queue, &PopStackManager::OnUIShow});
    ui->OnUIClose.Add({queue, &PopStackManager::OnUIClose});
    queue->Push("Prefab/Test/PanelC", 1, nullptr, {});
    BaseUI* a = ui->ShowUI("Prefab/Test/PanelA");
    BaseUI* b = ui->ShowUI("Prefab/Test/PanelB");
    EXPECT_EQ(queue->uisFromLastPop.size(), 2u);
    // One of the two is still open, so PanelC has to keep waiting.
    ui->CloseUI(b, nullptr, true);
    EXPECT_EQ(ui->GetUI("Prefab/Test/PanelC"), nullptr);
    ui->CloseUI(a, nullptr, true);
    // The last of them closed: the queued pop-up comes.
    EXPECT_NE(ui->GetUI("Prefab/Test/PanelC"), nullptr);
}

} // namespace
