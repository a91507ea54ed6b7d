/*
 * Drives the booster purchase panel through its own template and checks what a purchase changes.
 * The fixture swaps the panel's static purchase hook for a recorder and listens for the success
 * event, so a test can compare the player's coins and goods with the requests sent and the events
 * raised. A test first sets the player with Player, then calls Open, then presses buttons by node
 * path. The last test compares the opened panel with a stored picture.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/app/EventManager.h"
#include "src/app/EventManagerType.h"
#include "src/level_ui/booster/GameBuyItemPanel.h"
#include "src/storage/UserLogic.h"
#include "src/tables/LanguageTool.h"
#include "support/PanelTestSupport.h"

namespace {

using Framework::Tables::LanguageTool;

class BuyItemPanel : public ::testing::Test {
protected:
    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        GameBuyItemPanel::sendPurchase = [this](int bundle) { sent.push_back(bundle); };
        // The event payload must hold exactly an int, because any_cast throws on any other type.
        EventManager::Subscribe(EventManagerType::BuyBoosterSuccess, EventManager::Handler([this](const std::any& a) {
                                    bought.push_back(std::any_cast<int>(a));
                                }));
    }
    void TearDown() override {
        // The hook and the handler both capture this fixture but live in static state, so they are
        // removed before it is destroyed.
        EventManager::Unsubscribe(EventManagerType::BuyBoosterSuccess);
        GameBuyItemPanel::sendPurchase = nullptr;
    }
    // Replaces the whole user, so nothing carries over from an earlier call. The hammers (goods
    // 201) are added after the assignment, which would otherwise overwrite them.
    void Player(int coins, int hammers) {
        UserModel user;
        user.Level = 10;
        user.Coin = coins;
        UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
        UserLogic::Inst()->AddGoods(201, hammers);
    }
    // Gives null when the shown object is not a GameBuyItemPanel, so callers check the result
    // before use. The 45 frames let the opening play out before a test presses anything.
    GameBuyItemPanel* Open(UIArgs args) {
        auto* panel = dynamic_cast<GameBuyItemPanel*>(ui->ShowUI(GameBuyItemPanel::Path, false, std::move(args)));
        rt.StepFrames(45);
        return panel;
    }
    int Coins() { return UserLogic::Inst()->User.Coins(); }
    int Hammers() { return UserLogic::Inst()->User.GetGoodsCount(201); }

    // Declared before the runtime, so it is built first and destroyed last.
    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    std::vector<int> sent, bought;
};

TEST_F(BuyItemPanel, TheTemplateValidates) {
    auto t = Engine::Assets::Load<Engine::Template>(GameBuyItemPanel::Path);
    ASSERT_NE(t, nullptr);
    for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
        ADD_FAILURE() << issue.node << ": " << issue.message;
}

// The hammer bundle costs 900 and holds three hammers. The purchase is credited before the backend
// answers, and a second press while the panel closes charges nothing more.
TEST_F(BuyItemPanel, APurchaseChargesOnceAndCreditsAtOnce) {
    // 2000 coins would pay for two bundles, so a wrong second charge would show as 200 instead of
    // being refused for lack of coins.
    Player(2000, 0);
    GameBuyItemPanel* panel = Open(UIArgs{201, 201});
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(PanelTest::TextAt(panel, "root/BuyButton/Text"), "900");
    ASSERT_TRUE(PanelTest::Press(panel, "root/BuyButton"));
    PanelTest::Press(panel, "root/BuyButton");
    // No frame has been stepped since the presses, so the charge and the credit must happen inside
    // the press itself.
    EXPECT_EQ(Coins(), 1100);
    EXPECT_EQ(Hammers(), 3);
    EXPECT_EQ(sent, std::vector<int>{201});
    EXPECT_EQ(bought, std::vector<int>{201});
    rt.StepFrames(45);
    PanelTest::Press(panel, "root/BuyButton");
    EXPECT_EQ(Coins(), 1100);
}

// A panel opened again for the next purchase buys again.
TEST_F(BuyItemPanel, EachOpeningBuysOnce) {
    Player(2000, 0);
    // The player is set once, outside the loop, so the purchases add up: 2000 to 1100 to 200
    // coins, and 3 then 6 hammers.
    for (int expectedHammers : {3, 6}) {
        GameBuyItemPanel* panel = Open(UIArgs{201, 201});
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(PanelTest::Press(panel, "root/BuyButton"));
        rt.StepFrames(45);
        EXPECT_EQ(Hammers(), expectedHammers);
    }
    EXPECT_EQ(Coins(), 200);
    EXPECT_EQ(sent.size(), 2u);
}

TEST_F(BuyItemPanel, TooFewCoinsBuyNothingAndOfferCoins) {
    int offers = 0;
    GameBuyItemPanel::showGetMoreCoin = [&offers] { ++offers; };
    // One coin short of the 900 price.
    Player(899, 0);
    GameBuyItemPanel* panel = Open(UIArgs{201, 201});
    ASSERT_NE(panel, nullptr);
    PanelTest::Press(panel, "root/BuyButton");
    EXPECT_EQ(Coins(), 899);
    EXPECT_EQ(Hammers(), 0);
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(bought.empty());
    EXPECT_EQ(offers, 1);
    GameBuyItemPanel::showGetMoreCoin = nullptr;
}

TEST_F(BuyItemPanel, TheCloseButtonOnlyCloses) {
    Player(2000, 0);
    GameBuyItemPanel* panel = Open(UIArgs{201, 201});
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PanelTest::Press(panel, "root/ColseButton"));
    rt.StepFrames(45);
    EXPECT_EQ(Coins(), 2000);
    EXPECT_TRUE(sent.empty());
}

// What an opening shows and whether it can buy, for offers good and bad.
TEST_F(BuyItemPanel, TheOfferShownAndRefused) {
    struct Case {
        UIArgs args;
        bool canBuy;
        std::string description;
        const char* why;
    };
    // The arguments are the goods, then the bundle. The description follows the goods alone, so
    // 201 keeps its text even when the bundle is unknown or missing.
    const std::vector<Case> cases = {
        {UIArgs{201, 201}, true, "Smash any one piece.", "the hammer offer"},
        {UIArgs{205, 205}, true, LanguageTool::Get("all_cube_des"), "the shuffle offer"},
        {UIArgs{204, 201}, false, GameBuyItemPanel::kDefaultDescription, "goods without a key, not in the bundle"},
        {UIArgs{201, 999}, false, LanguageTool::Get("one_cube_des"), "no bundle row"},
        {UIArgs{201}, false, LanguageTool::Get("one_cube_des"), "bundle argument missing"},
        {UIArgs{std::string("201"), 201}, false, GameBuyItemPanel::kDefaultDescription, "goods argument mistyped"},
    };
    for (const Case& c : cases) {
        Player(5000, 0);
        sent.clear();
        GameBuyItemPanel* panel = Open(c.args);
        ASSERT_NE(panel, nullptr) << c.why;
        EXPECT_EQ(panel->CanBuy(), c.canBuy) << c.why;
        EXPECT_EQ(PanelTest::Shown(panel, "root/BuyButton"), c.canBuy) << c.why;
        EXPECT_EQ(PanelTest::TextAt(panel, "root/DescriptionText"), c.description) << c.why;
        // Called directly, past the hidden button, so a bad offer must be refused by buy itself.
        panel->buy();
        EXPECT_EQ(Coins() < 5000, c.canBuy) << c.why;
        EXPECT_EQ(sent.empty(), !c.canBuy) << c.why;
        // A refused offer leaves the panel open, so it is closed here before the next case opens
        // it.
        panel->Close(true);
        rt.StepFrames(2);
    }
}

} // namespace

namespace {

TEST_F(BuyItemPanel, LooksAsCheckedIn) {
    Player(2000, 0);
    ASSERT_NE(Open(UIArgs{201, 201}), nullptr);
    PanelTest::ExpectGolden("level_ui", "buy_panel");
}

} // namespace
