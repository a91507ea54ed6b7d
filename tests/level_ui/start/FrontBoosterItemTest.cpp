#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/PlayerPrefs.h"
#include "engine/templates/Instantiate.h"
#include "src/app/EventManager.h"
#include "src/app/EventManagerType.h"
#include "src/app/DateTime.h"
#include "StartPanelFixture.h"

namespace {

using StartPanelTest::GameStartPanel;
using StartType = GameStartPanel::GameStartType;

class FrontBoosters : public StartPanelTest::StartPanelFixture {
protected:
    FrontBoosterItem* Item(GameStartPanel* panel, int goodsId) {
        for (const auto& item : panel->boosterItems())
            if (item.Get() && item->goodsId == goodsId) return item.Get();
        return nullptr;
    }
    bool Press(FrontBoosterItem* item) { return PanelTest::Press(item, "UnlockGameobject/Button"); }
};

// The three front boosters in their order, each locked below its unlock level (7), which also marks
// the goods as seen unlocked.
TEST_F(FrontBoosters, ThreeInOrderLockedBelowTheirLevel) {
    for (int level : {6, 7}) {
        Player(level);
        UserLogic::Inst()->AddGoods(101, 2);
        Engine::PlayerPrefs::DeleteKey("unlock_goods_101");
        GameStartPanel* panel = Open(UIArgs{StartType::Start});
        ASSERT_NE(panel, nullptr);
        std::vector<int> ids;
        for (const auto& item : panel->boosterItems()) ids.push_back(item->goodsId);
        EXPECT_EQ(ids, (std::vector<int>{101, 102, 103}));
        FrontBoosterItem* rocket = Item(panel, 101);
        ASSERT_NE(rocket, nullptr);
        EXPECT_EQ(rocket->Locked(), level < 7) << level;
        EXPECT_EQ(PanelTest::Shown(rocket, "LockGameObject"), level < 7) << level;
        EXPECT_EQ(PanelTest::Shown(rocket, "UnlockGameobject"), level >= 7) << level;
        EXPECT_EQ(Engine::PlayerPrefs::GetInt("unlock_goods_101", 0), level >= 7 ? 1 : 0) << level;
        if (level < 7) {
            // A press on the lock names the unlock level; the booster stays unchosen.
            ASSERT_TRUE(PanelTest::Press(rocket, "LockGameObject"));
            rt.StepFrames(2);
            bool named = false;
            for (auto* text : ui->gameObject()->GetComponentsInChildren<Engine::UI::Text>(true))
                named = named || text->GetText() == "Lv.7";
            EXPECT_TRUE(named);
            rocket->OnClick();
            EXPECT_TRUE(Chosen().empty());
        }
        CloseAll();
    }
}

// A goods held as a buff is chosen from the start, cannot be toggled, and is not sent as used; a
// goods in stock is chosen by a press and sent.
TEST_F(FrontBoosters, BuffedGoodsArePreselectedAndNotSentAsUsed) {
    Player(9);
    UserLogic::Inst()->AddGoods(101, 2);
    UserLogic::Inst()->User.AddBuff(std::string_view("BuffBomb"), TimeSpan::Make(0, 0, 30, 0));
    GameStartPanel* panel = Open(UIArgs{StartType::Start});
    ASSERT_NE(panel, nullptr);
    FrontBoosterItem* rocket = Item(panel, 101);
    FrontBoosterItem* bomb = Item(panel, 102);
    ASSERT_TRUE(rocket && bomb);
    EXPECT_TRUE(bomb->selected);
    EXPECT_TRUE(bomb->hasBuff);
    EXPECT_TRUE(PanelTest::Shown(bomb, "BuffImage"));
    ASSERT_TRUE(Press(bomb));
    EXPECT_TRUE(bomb->selected);
    ASSERT_TRUE(Press(rocket));
    EXPECT_TRUE(rocket->selected);
    EXPECT_TRUE(PanelTest::Shown(rocket, "UnlockGameobject/Button/SelectedImage"));
    EXPECT_FALSE(PanelTest::Shown(rocket, "CountImage"));
    EXPECT_EQ(Chosen(), (std::vector<int32_t>{102, 101}));
    ASSERT_TRUE(PanelTest::Press(panel, "root/bg/PlayButton0"));
    rt.StepFrames(40);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], std::vector<int32_t>{101});
}

// A second press takes a booster out again; the list keeps the order of choice.
TEST_F(FrontBoosters, ChoosingAgainTakesTheBoosterOut) {
    Player(9);
    for (int id : {101, 102, 103}) UserLogic::Inst()->AddGoods(id, 1);
    GameStartPanel* panel = Open(UIArgs{StartType::Start});
    ASSERT_NE(panel, nullptr);
    for (int id : {103, 101, 102}) ASSERT_TRUE(Press(Item(panel, id)));
    ASSERT_TRUE(Press(Item(panel, 101)));
    EXPECT_EQ(Chosen(), (std::vector<int32_t>{103, 102}));
    EXPECT_TRUE(PanelTest::Shown(Item(panel, 101), "CountImage"));
    EXPECT_EQ(PanelTest::TextAt(Item(panel, 101), "CountImage/Text"), "1");
    // A new showing of the panel starts with nothing chosen.
    CloseAll();
    Open(UIArgs{StartType::Start});
    EXPECT_TRUE(Chosen().empty());
}

// Without stock a press opens the buy panel and chooses nothing; the purchase then chooses it.
TEST_F(FrontBoosters, WithoutStockThePurchaseChoosesIt) {
    Player(9);
    GameStartPanel* panel = Open(UIArgs{StartType::Start});
    ASSERT_NE(panel, nullptr);
    FrontBoosterItem* magnet = Item(panel, 103);
    ASSERT_NE(magnet, nullptr);
    EXPECT_TRUE(PanelTest::Shown(magnet, "PlusImage"));
    ASSERT_TRUE(Press(magnet));
    EXPECT_FALSE(magnet->selected);
    EXPECT_TRUE(Chosen().empty());
    rt.StepFrames(45);
    BaseUI* buy = ui->GetUI(FrontBoosterItem::BuyPanelPath);
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(PanelTest::Press(buy, "root/BuyButton"));
    rt.StepFrames(45);
    EXPECT_TRUE(magnet->selected);
    EXPECT_EQ(Chosen(), std::vector<int32_t>{103});
    EXPECT_FALSE(PanelTest::Shown(magnet, "PlusImage"));
}

} // namespace

namespace {

// An item whose goods row or bundle row is missing hides itself with an error line and chooses nothing.
TEST_F(FrontBoosters, AMissingRowHidesTheItem) {
    struct Case {
        int bundle, goods;
        const char* why;
    };
    UserLogic::Inst()->AddGoods(101, 2);
    for (const Case& c : {Case{999, 999, "no goods row"}, Case{999, 101, "no bundle row 999"}}) {
        Engine::LogCapture log;
        Engine::GameObject* go = Engine::InstantiateTemplate(FrontBoosterItem::Path);
        auto* item = go ? go->GetComponent<FrontBoosterItem>() : nullptr;
        ASSERT_NE(item, nullptr);
        item->SetData(c.bundle, c.goods);
        EXPECT_FALSE(go->ActiveSelf()) << c.why;
        EXPECT_TRUE(log.Contains(c.why)) << c.why;
        item->OnClick();
        EXPECT_TRUE(Chosen().empty()) << c.why;
        Engine::Object::Destroy(go);
        rt.StepFrames(1);
    }
}

} // namespace
