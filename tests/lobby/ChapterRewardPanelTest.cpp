#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/templates/Instantiate.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/app/ActionBus.h"
#include "src/app/DateTimeUtil.h"
#include "src/lobby/GiftBox.h"
#include "src/lobby/GiftBoxItem.h"
#include "src/lobby/TaskLogic.h"
#include "src/lobby/UIChapterRewardPanel.h"
#include "src/storage/UserLogic.h"
#include "src/ui/GameRuntimeGlobal.h"
#include "src/ui/UIManager.h"

namespace {

// The shipped chapter reward panel over the shipped tables, with the names sent on the action bus
// written down.
class ChapterRewardPanel : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        ActionBus::Inst()->Bind(this, &ChapterRewardPanel::Hear);
    }
    void TearDown() override {
        ActionBus::Inst()->Unbind(this, &ChapterRewardPanel::Hear);
        PanelFixture::TearDown();
    }
    void Hear(const ActionPayloadVo& a) { bus.push_back(a.Name); }
    TaskLogic& Logic() { return *TaskLogic::Inst(); }
    int Heard(const std::string& name) const {
        return static_cast<int>(std::count(bus.begin(), bus.end(), name));
    }
    std::vector<std::string> bus;
};

// The chapter's gift box: taps on the background before the box is ready do nothing, the next opens it,
// and after it has spread its goods one tap claims (a second is spare). Chapter 1 shows its five goods
// and any later chapter eight, coins first; the claim pays the eight either way, once, and only for a
// completed chapter (a chapter still running gets nothing and its panel just closes).
TEST_F(ChapterRewardPanel, TheGiftBoxOpensOnATapAfterItIsReadyAndOnlyACompletedChapterIsPaidOnce) {
    struct Case {
        const char* what;
        int chapter;
        ChapterStatusEnum status;
        std::vector<std::string> shown;
        bool paid;
    };
    const Case cases[] = {
        {"chapter 1", 1, ChapterStatusEnum::Completed, {"Coin", "Magnet", "Rocket", "Bomb", "Hammer"}, true},
        {"chapter 2",
         2,
         ChapterStatusEnum::Completed,
         {"Coin", "Hammer", "Magnet", "Bomb", "Clover", "BiggerRocket", "Rocket", "Glove"},
         true},
        {"chapter 2 still running",
         2,
         ChapterStatusEnum::Started,
         {"Coin", "Hammer", "Magnet", "Bomb", "Clover", "BiggerRocket", "Rocket", "Glove"},
         false},
    };
    const int boosters[] = {101, 102, 103, 201, 202, 203, 205};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPlayerLevel(5);
        UserBo& user = UserLogic::Inst()->User;
        user.Coins(100);
        for (int id = 1; id < c.chapter; ++id)
            user.SetChapterStatus(id, static_cast<int32_t>(ChapterStatusEnum::Rewarded));
        user.SetChapterStatus(c.chapter, static_cast<int32_t>(c.status));
        Logic().Init();
        ASSERT_EQ(Logic().CurrentChapterId(), c.chapter);
        bus.clear();
        auto* mask = ui->BgMask.Get()->gameObject()->GetComponent<Engine::UI::Button>();
        ASSERT_NE(mask, nullptr);
        const int hooks = mask->OnClick().ListenerCount();

        auto* panel = Show<UIChapterRewardPanel>(UIChapterRewardPanel::Path);
        ASSERT_NE(panel, nullptr);
        EXPECT_FALSE(panel->CanCloseByBgMask);
        GiftBox* box = panel->Box();
        ASSERT_NE(box, nullptr);
        std::vector<std::string> names;
        for (GiftBoxItem* item : box->Items())
            names.push_back(item->GoodsName());
        EXPECT_EQ(names, c.shown);

        mask->OnClick().Invoke(); // before "box_ready"
        for (int frame = 0; frame < 300 && !box->Ready(); ++frame)
            rt.StepFrames(1);
        ASSERT_TRUE(box->Ready());
        EXPECT_FALSE(box->Opened()) << "a tap before the box was ready opened it";
        mask->OnClick().Invoke();
        EXPECT_TRUE(box->Opened());
        Seconds(4); // spread; "box_opened"; the continue prompt grows
        EXPECT_TRUE(Open(UIChapterRewardPanel::Path));
        Engine::Handle<Engine::GameObject> boxObject(box->gameObject());
        mask->OnClick().Invoke();
        mask->OnClick().Invoke();
        Seconds(0.1);
        mask->OnClick().Invoke();
        Seconds(4);
        EXPECT_FALSE(Open(UIChapterRewardPanel::Path));
        EXPECT_FALSE(boxObject) << "the box goes once its goods have flown";
        EXPECT_EQ(user.Coins(), c.paid ? 350 : 100);
        for (int id : boosters)
            EXPECT_EQ(user.GetGoodsCount(id), c.paid ? 1 : 0) << id;
        EXPECT_EQ(Logic().GetChapter(c.chapter)->Status,
                  c.paid ? ChapterStatusEnum::Rewarded : ChapterStatusEnum::Started);
        EXPECT_EQ(Heard("ClaimChapterReward"), c.paid ? 1 : 0);
        EXPECT_EQ(mask->OnClick().ListenerCount(), hooks) << "only the panel manager's own hooks stay";
    }
}

// A life buff in a box shows the life's picture with its minutes, and flies to the lives, not to the
// start button.
TEST_F(ChapterRewardPanel, ALifeBuffShowsAsLifeInMinutesAndFliesToTheLives) {
    Engine::GameObject* layer = ui->GetTipLayer()->gameObject();
    auto place = [layer](const char* name, Engine::Vector2 at) {
        Engine::GameObject* go = Engine::GameObject::Create(name, layer);
        auto* rect = go->AddComponent<Engine::UI::RectTransform>();
        rect->SetAnchoredPosition(at);
        return rect;
    };
    GameRuntimeGlobal::TopLifeRectTransform = place("Lives", {400, 300});
    GameRuntimeGlobal::GameStartButtonTransform = place("Start", {-400, -300});
    rt.StepFrames(1);
    Engine::GameObject* go = Engine::InstantiateTemplate(GiftBoxItem::Path, layer);
    ASSERT_NE(go, nullptr);
    auto* item = go->GetComponent<GiftBoxItem>();
    ASSERT_NE(item, nullptr);
    item->Init("BuffLife", 30);
    EXPECT_EQ(GiftBoxItem::IconPath("BuffLife"), std::string(GiftBoxItem::IconFolder) + "Life");
    item->Show();
    item->OnAnimationEvent("item_started");
    item->OnAnimationEvent("item_completed");
    auto* text = go->FindChild("root/Text")->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(text->GetText(),
              Tavrin::Scripts::Common::DateTimeUtil::ShortTimeSpanToString(TimeSpan::Make(0, 0, 30, 0)));
    ASSERT_NE(item->_tween.Get(), nullptr);
    Seconds(item->FlyToTarget(0));
    const Engine::Vector3 at = item->_tween.Get()->transform()->Position();
    const Engine::Vector3 lives = GameRuntimeGlobal::TopLifeRectTransform.Get()->Position();
    EXPECT_NEAR(at.x, lives.x, 0.05);
    EXPECT_NEAR(at.y, lives.y, 0.05);
    GameRuntimeGlobal::TopLifeRectTransform = {};
    GameRuntimeGlobal::GameStartButtonTransform = {};
}

// Chapter 2's box opened with its eight goods spread and the prompt to continue, drawn by the software
// renderer.
TEST_F(ChapterRewardPanel, PictureOfAnOpenedChapterBox) {
    SetPlayerLevel(5);
    UserLogic::Inst()->User.SetChapterStatus(1, static_cast<int32_t>(ChapterStatusEnum::Rewarded));
    UserLogic::Inst()->User.SetChapterStatus(2, static_cast<int32_t>(ChapterStatusEnum::Completed));
    Logic().Init();
    auto* panel = Show<UIChapterRewardPanel>(UIChapterRewardPanel::Path);
    ASSERT_NE(panel, nullptr);
    GiftBox* box = panel->Box();
    ASSERT_NE(box, nullptr);
    for (int frame = 0; frame < 300 && !box->Ready(); ++frame)
        rt.StepFrames(1);
    ui->BgMask.Get()->gameObject()->GetComponent<Engine::UI::Button>()->OnClick().Invoke();
    Seconds(4);
    PanelTest::ExpectGolden("lobby", "chapter_reward_open");
}

// A display order naming a good the box does not hold skips it, with an error line.
TEST_F(ChapterRewardPanel, ADisplayOrderNamingAMissingGoodSkipsIt) {
    Engine::GameObject* go = Engine::InstantiateTemplate(GiftBox::Path, ui->GetTipLayer()->gameObject());
    ASSERT_NE(go, nullptr);
    GiftBox* box = go->GetComponent<GiftBox>();
    ASSERT_NE(box, nullptr);
    Engine::LogCapture log;
    box->Show(RewardLogic::Rewards{{"Coin", 250}, {"Hammer", 1}},
              std::vector<std::string>{"Hammer", "Crown", "Coin"});
    std::vector<std::string> names;
    for (GiftBoxItem* item : box->Items())
        names.push_back(item->GoodsName());
    EXPECT_EQ(names, (std::vector<std::string>{"Hammer", "Coin"}));
    EXPECT_GE(log.Count(Engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("Crown"));
}

} // namespace
