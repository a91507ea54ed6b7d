#include <gtest/gtest.h>

#include "UITestSupport.h"
#include "src/ui/TipMessage.h"
#include "src/ui/UIManager.h"

namespace {

class ToastTest : public ::testing::Test {
protected:
    void SetUp() override { ui = UITest::MakeUIManager(rt); }
    int Parked() const { return content.Loader().ParkedCount(UIManager::DefaultTipMessagePath); }

    UITest::ScopedConfig config;
    UITest::ScopedContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
};

TEST_F(ToastTest, RisesForItsTimeAndIsThenHandedBack) {
    ui->ShowMessage("Saved");
    TipMessage* tip = ui->message.Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->gameObject()->Parent(), ui->TipLayer->gameObject());
    EXPECT_EQ(tip->textMessage->GetText(), "Saved");
    rt.StepFrames(60);
    EXPECT_GT(tip->transform()->LocalPosition().y, 40.0f);
    EXPECT_EQ(Parked(), 0);
    rt.StepFrames(55); // past 1.8 s
    EXPECT_EQ(ui->message.Get(), nullptr);
    EXPECT_EQ(Parked(), 1);
    EXPECT_FALSE(tip->gameObject()->ActiveSelf());
    EXPECT_EQ(tip->transform()->LocalPosition().y, 0.0f);

    // The next toast takes the parked object again.
    ui->ShowMessage("Again");
    EXPECT_EQ(ui->message.Get(), tip);
    EXPECT_EQ(Parked(), 0);
}

TEST_F(ToastTest, ASecondToastRestartsTheRunningOneAndOnlyItsEndHandsItBack) {
    ui->ShowMessage("first");
    TipMessage* tip = ui->message.Get();
    rt.StepFrames(60);
    ui->ShowMessage("second");
    EXPECT_EQ(ui->message.Get(), tip);
    EXPECT_EQ(tip->textMessage->GetText(), "second");
    EXPECT_LT(tip->transform()->LocalPosition().y, 1.0f); // back at its start
    rt.StepFrames(60);                                    // the first rise would have ended here
    EXPECT_EQ(ui->message.Get(), tip);
    EXPECT_EQ(Parked(), 0);
    rt.StepFrames(55);
    EXPECT_EQ(ui->message.Get(), nullptr);
    EXPECT_EQ(Parked(), 1);
}

TEST_F(ToastTest, CustomMessageStartsAtTheAnchorPlusTheOffset) {
    Engine::GameObject* anchor = Engine::UI::CreateUIObject("Anchor", ui->CommonLayer->gameObject());
    anchor->GetComponent<Engine::UI::RectTransform>()->SetAnchoredPosition({200, 100});
    ui->ShowCustomMessage("Prefab/Common/CustomMessage", "+5", anchor, {0, 40, 0});
    TipMessage* tip = ui->customMessage.Get();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->textMessage->GetText(), "+5");
    const Engine::Vector3 a = anchor->transform()->Position();
    const Engine::Vector3 local = tip->transform()->LocalPosition();
    const Engine::Vector3 anchorLocal = tip->transform()->Parent()->InverseTransformPoint(a);
    EXPECT_NEAR(local.x, anchorLocal.x, 0.01);
    EXPECT_NEAR(local.y, anchorLocal.y + 40, 0.01);
    rt.StepFrames(120);
    EXPECT_EQ(ui->customMessage.Get(), nullptr);
    EXPECT_EQ(content.Loader().ParkedCount("Prefab/Common/CustomMessage"), 1);
}

TEST(UnlockTipMessageTest, StopsTheRunningRiseItselfAndRisesLess) {
    Engine::Runtime rt;
    Engine::GameObject* go = Engine::GameObject::Create("Tip");
    auto* tip = go->AddComponent<UnlockTipMessage>();
    int first = 0, second = 0;
    tip->StartAnim([&] { ++first; });
    rt.StepFrames(20);
    tip->StartAnim([&] { ++second; });
    const float from = go->transform()->LocalPosition().y;
    rt.StepFrames(60);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_NEAR(go->transform()->LocalPosition().y, from + 70, 0.01);
}

} // namespace
