#include <gtest/gtest.h>

#include <map>
#include <string>

#include "UITestSupport.h"
#include "src/app/GameConfig.h"
#include "src/ui/BaseUI.h"
#include "src/ui/TopBarItem.h"
#include "src/ui/TopBarManager.h"

namespace {

class TopBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = UITest::MakeUIManager(rt);
        bar = TopBarManager::Inst();
        ASSERT_NE(bar, nullptr);
    }
    void TearDown() override { GameConfig::SetScreenSizeSource(nullptr); }
    std::string Visible() {
        std::string out;
        for (auto [type, name] : std::map<TopBarType, std::string>{{TopBarType::Coin, "C"},
                                                                   {TopBarType::Energy, "E"},
                                                                   {TopBarType::Star, "S"},
                                                                   {TopBarType::Bg, "B"},
                                                                   {TopBarType::Setting, "G"}})
            if (TopBarItem* item = bar->GetItem(type); item && item->gameObject()->ActiveSelf()) out += name;
        return out;
    }

    UITest::ScopedConfig config;
    UITest::ScopedContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    TopBarManager* bar = nullptr;
};

TEST_F(TopBarTest, ShowsExactlyTheItemsOfTheSet) {
    const struct {
        TopBarType set;
        const char* visible;
    } cases[] = {
        {TopBarType::Coin | TopBarType::Star, "CS"}, // 5
        {TopBarType::None, ""},
        {TopBarType::All, "CESBG"},
        {TopBarType::Energy, "E"},
        {TopBarType::Bg | TopBarType::Setting, "BG"},
        {static_cast<TopBarType>(16), ""}, // no item has 16
    };
    for (const auto& c : cases) {
        bar->ShowTopBar(c.set);
        EXPECT_EQ(Visible(), c.visible) << static_cast<int>(c.set);
    }
    EXPECT_TRUE(bar->Inited);
    EXPECT_EQ(bar->topbarItems.size(), 5u);
    // Built once, under the manager's "Canvas/Tips".
    Engine::GameObject* tips = ui->gameObject()->FindChild("Canvas/Tips");
    ASSERT_NE(tips->FindChild("TopBarMain(Clone)"), nullptr);
    bar->HideTopBar(TopBarType::Coin);
    EXPECT_EQ(Visible(), "");
}

TEST_F(TopBarTest, ResumedPanelsSetTheBarUnlessTheyIgnoreIt) {
    ui->ShowUI("Prefab/Test/CoinStar");
    EXPECT_EQ(Visible(), "CS");
    ui->ShowUI("Prefab/Test/Ignore");
    EXPECT_EQ(Visible(), "CS");
    ui->ShowUI("Prefab/Test/PanelA"); // None
    EXPECT_EQ(Visible(), "");
}

TEST_F(TopBarTest, ItemsFindTheirPartsAndShowNumbers) {
    bar->ShowTopBar(TopBarType::All);
    TopBarItem* coin = bar->GetItem(TopBarType::Coin);
    ASSERT_NE(coin->numText.Get(), nullptr);
    ASSERT_NE(coin->iconTransform.Get(), nullptr);
    ASSERT_NE(coin->button.Get(), nullptr);
    coin->setNum(1250);
    EXPECT_EQ(coin->numText->GetText(), "1250");
    TopBarItem* bg = bar->GetItem(TopBarType::Bg);
    EXPECT_EQ(bg->numText.Get(), nullptr);
    bg->setNum(3); // nothing to show it in
    EXPECT_EQ(bg->button.Get(), nullptr);
}

TEST_F(TopBarTest, OverlappingFlightsLeaveAHiddenItemVisible) {
    bar->ShowTopBar(TopBarType::None);
    TopBarItem* coin = bar->GetItem(TopBarType::Coin);
    int landed = 0;
    bar->Fly(TopBarType::Coin, {0, 0, 0}, [&] { ++landed; });
    EXPECT_TRUE(coin->gameObject()->ActiveSelf());
    rt.StepFrames(10);
    bar->Fly(TopBarType::Coin, {1, 1, 0}, [&] { ++landed; });
    rt.StepFrames(30);
    EXPECT_EQ(landed, 0); // a flight takes a second
    rt.StepFrames(60);
    EXPECT_EQ(landed, 2);
    // The second flight remembered "visible", set by the first.
    EXPECT_TRUE(coin->gameObject()->ActiveSelf());
    EXPECT_EQ(content.Loader().ParkedCount(TopBarItem::FlyCoinPath), 2);
}

TEST_F(TopBarTest, AFlightEndsOnTheIconAndRestoresTheItem) {
    bar->ShowTopBar(TopBarType::None);
    TopBarItem* star = bar->GetItem(TopBarType::Star);
    bool landed = false;
    bar->Fly(TopBarType::Star, {0, 0, 0}, [&] { landed = true; });
    rt.StepFrames(2);
    Engine::GameObject* coin = nullptr;
    for (const auto& child : star->gameObject()->Parent()->Parent()->Children())
        if (child->Name() == "FlyCoin(Clone)") coin = child.get();
    ASSERT_NE(coin, nullptr);
    rt.StepFrames(57); // just before the end of the second
    EXPECT_FALSE(landed);
    const Engine::Vector3 icon = star->iconTransform->Position();
    const Engine::Vector3 near = coin->transform()->Position();
    EXPECT_NEAR(near.x, icon.x, 0.01);
    EXPECT_NEAR(near.y, icon.y, 0.01);
    rt.StepFrames(5);
    EXPECT_TRUE(landed);
    EXPECT_FALSE(star->gameObject()->ActiveSelf());
    EXPECT_FALSE(coin->ActiveSelf()); // handed back
}

TEST_F(TopBarTest, AFlightToAMissingItemDoesNothing) {
    bool called = false;
    bar->Fly(TopBarType::Coin, {0, 0, 0}, [&] { called = true; }); // not built yet: no items
    bar->ShowTopBar(TopBarType::All);
    bar->Fly(static_cast<TopBarType>(16), {0, 0, 0}, [&] { called = true; });
    rt.StepFrames(90);
    EXPECT_FALSE(called);
}

TEST(TopBarTabletTest, SideGroupsShrinkAndMoveOut) {
    UITest::ScopedConfig config;
    UITest::ScopedContent content;
    struct Placement {
        Engine::Vector3 left, leftScale, right, rightScale;
    };
    auto build = [] {
        Engine::Runtime rt;
        UITest::MakeUIManager(rt);
        TopBarManager* bar = TopBarManager::Inst();
        bar->ShowTopBar(TopBarType::All);
        auto* root = bar->gameObject()->FindChild("Canvas/Tips/TopBarMain(Clone)");
        Engine::Transform* l = root->FindChild("LeftRect")->transform();
        Engine::Transform* r = root->FindChild("RightRect")->transform();
        return Placement{l->LocalPosition(), l->LocalScale(), r->LocalPosition(), r->LocalScale()};
    };
    const Placement phone = build();
    GameConfig::SetScreenSizeSource([] { return Engine::Vector2{1024, 768}; });
    const Placement tablet = build();
    GameConfig::SetScreenSizeSource(nullptr);
    EXPECT_EQ(phone.leftScale.x, 1.0f);
    EXPECT_FLOAT_EQ(tablet.leftScale.x, 0.7f);
    EXPECT_FLOAT_EQ(tablet.leftScale.y, 0.7f);
    EXPECT_FLOAT_EQ(tablet.rightScale.x, 0.7f);
    EXPECT_NEAR(tablet.left.x, phone.left.x - 120, 1e-3);
    EXPECT_NEAR(tablet.right.x, phone.right.x + 60, 1e-3);
    EXPECT_NEAR(tablet.left.y, phone.left.y, 1e-3);
}

} // namespace
