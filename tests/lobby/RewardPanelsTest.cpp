/*
 * Opens reward panels through PanelFixture, presses their buttons by child path, and checks the
 * texts shown, the goods stored and which panels remain open. Arguments reach a panel as a list of
 * std::any values, such as the goods map followed by the opener's path. Closing takes frames, so
 * Settle runs before a test looks for a closed panel. Player goods are read from the UserLogic
 * singleton and compared as differences, not totals. The last test compares drawn panels with
 * golden pictures.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "src/level_ui/start/GameStartPanel.h"
#include "src/lobby/UIGainGoodsPanel.h"
#include "src/lobby/UIGainStarPanel.h"
#include "src/lobby/UIRewardPanel.h"
#include "src/storage/UserLogic.h"
#include "src/tables/LanguageTool.h"
#include "src/tables/Table.h"
#include "src/ui/UIManager.h"
#include "src/ui/UIRes.h"

namespace {

class RewardPanels : public PanelFixture {
};

// The confirm reads "play_on" when the goods hold the extra moves, else "claim"; the titles follow the
// opener. However often it is pressed, the goods are granted once and the collect action hears them once.
TEST_F(RewardPanels, GainGoodsConfirmsOnceWithTheTextsItsOpenerAsks) {
    // Read from the table, so the "play_on" case follows the id of the extra moves if the table
    // changes.
    const int addMoves = Table::GoodsId.Add5Moves();
    // One opening of the panel: what is passed in, then the text keys expected back. The keys go
    // through L before they are compared with what the panel shows.
    struct Case {
        const char* what;
        UIGainGoodsPanel::GoodsMap goods;
        const char* opener;
        const char* confirm;
        const char* title;
        const char* tip;  // nullptr: hidden
        const char* name; // nullptr: hidden
    };
    const Case cases[] = {
        {"extra moves from a level",
         {{addMoves, 1}},
         "Prefab/UI/UIOther",
         "play_on",
         "free_booster",
         nullptr,
         nullptr},
        {"the wheel", {{201, 2}}, "Prefab/UI/UIWheel", "claim", "booster_wheel", "come_back", nullptr},
        {"the home screen's new row booster",
         {{202, 1}, {101, 3}},
         "Prefab/UI/UIHome",
         "claim",
         "booster_new",
         "row_des",
         "remove_row"},
        {"the login calendar",
         {{201, 1}},
         "Prefab/UI/UILoginReward/UILoginReward",
         "claim",
         "treat_calendar",
         nullptr,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Stock before the panel opens, per goods id. Goods 201 is granted by both the wheel case
        // (2) and the calendar case (1), so a fixed total would depend on the cases before it. For
        // the wheel, a stock of 5 must end at 7; a second grant would make it 9.
        std::map<int, int> before;
        for (const auto& [id, amount] : c.goods)
            before[id] = UserLogic::Inst()->User.GetGoodsCount(id);
        // std::any gives a value back only as the exact type stored, so the opener is wrapped as a
        // std::string and not left a const char*.
        auto* panel = Show<UIGainGoodsPanel>(UIGainGoodsPanel::Path,
                                             UIArgs{std::any(c.goods), std::any(std::string(c.opener))});
        ASSERT_NE(panel, nullptr);
        int heard = 0;
        // The callback holds references to heard and c, so the panel must be closed before this
        // round of the loop ends.
        panel->setCollectCallback([&](const UIGainGoodsPanel::GoodsMap& got) {
            ++heard;
            EXPECT_EQ(got, c.goods);
        });
        Settle();
        Engine::GameObject* root = panel->gameObject();
        EXPECT_EQ(TextAt(root, "root/ConfirmButton/Text")->GetText(), L(c.confirm));
        EXPECT_EQ(TextAt(root, "root/TitleImage/TitleText")->GetText(), L(c.title));
        Engine::UI::Text* tip = TextAt(root, "root/TitleImage/TipText");
        // The text object is looked up even when it should be hidden, so the active flag is what
        // is compared; the wording is read only where the case names one.
        EXPECT_EQ(tip->gameObject()->ActiveSelf(), c.tip != nullptr);
        if (c.tip) EXPECT_EQ(tip->GetText(), L(c.tip));
        Engine::UI::Text* name = TextAt(root, "root/TitleImage/NameText");
        EXPECT_EQ(name->gameObject()->ActiveSelf(), c.name != nullptr);
        if (c.name) EXPECT_EQ(name->GetText(), L(c.name));
        EXPECT_EQ(panel->items.size(), c.goods.size());

        Press(root, "root/ConfirmButton");
        Press(root, "root/ConfirmButton");
        Seconds(0.1);
        // After 0.1 s the panel may be gone, and root with it, so the third press is made only
        // while the manager still knows the panel.
        if (ui->GetUI(UIGainGoodsPanel::Path)) Press(root, "root/ConfirmButton");
        Settle();
        for (const auto& [id, amount] : c.goods)
            EXPECT_EQ(UserLogic::Inst()->User.GetGoodsCount(id), before[id] + amount) << "goods " << id;
        EXPECT_EQ(heard, 1);
        EXPECT_FALSE(Open(UIGainGoodsPanel::Path));
    }
}

// The reward list is 140 wide per entry and shows each entry's picture and caption; closing takes the
// entries away.
TEST_F(RewardPanels, TheRewardListShowsOneEntryPerItemAndDropsThemOnClose) {
    using Tavrin::Scripts::Common::SimpleItem;
    // Two entries are made from an id, an amount and a type, the third from a missing picture and
    // its own caption. The entry without a picture must still get its place in the list.
    std::vector<SimpleItem> items = {SimpleItem::Create(1, 500, SimpleItem::ItemType::GOODS),
                                     SimpleItem::Create(201, 2, SimpleItem::ItemType::GOODS),
                                     SimpleItem::Create(nullptr, "?")};
    auto* panel = Show<UIRewardPanel>(UIRewardPanel::Path, UIArgs{std::any(items)});
    ASSERT_NE(panel, nullptr);
    Settle();
    // Three entries at 140 each make 420.
    EXPECT_FLOAT_EQ(panel->listPanel.Get()->SizeDelta().x, 3 * UIRewardPanel::ItemWidth);
    ASSERT_EQ(panel->gameObects.size(), 3u);
    // A copy of the handles, taken because the panel's own list can't be relied on after the
    // close. A handle tests false once its object is destroyed, which the last loop checks.
    std::vector<Engine::Handle<Engine::GameObject>> made = panel->gameObects;
    for (size_t i = 0; i < made.size(); ++i) {
        Engine::GameObject* entry = made[i].Get();
        ASSERT_NE(entry, nullptr);
        EXPECT_TRUE(entry->ActiveSelf());
        EXPECT_EQ(TextAt(entry, "Text")->GetText(), items[i].text);
    }
    // The entry the others are modelled on stays hidden, otherwise it would show as a fourth.
    EXPECT_FALSE(panel->itemPrefab.Get()->ActiveSelf());
    ui->CloseUI(panel, nullptr, false);
    Settle();
    for (const auto& entry : made)
        EXPECT_FALSE(entry);
}

// The gain-stars panel opens a fresh level start over itself and stays open underneath; its close closes.
TEST_F(RewardPanels, GainStarsOpensAFreshStartOverItself) {
    auto* panel = Show<UIGainStarPanel>(UIGainStarPanel::Path);
    ASSERT_NE(panel, nullptr);
    Settle();
    Press(panel->gameObject(), "root/Bg/StartButton");
    Settle();
    // The cast gives null both when no start panel is open and when another type sits under that
    // path, so the next assertion covers both.
    auto* start = dynamic_cast<GameStartPanel*>(ui->GetUI(GameStartPanel::Path));
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->startType, GameStartPanel::GameStartType::Start);
    EXPECT_TRUE(Open(UIGainStarPanel::Path));
    // The start panel lies on top, so it is closed before the close button underneath is pressed.
    ui->CloseUI(start, nullptr, true);
    Settle();
    Press(panel->gameObject(), "root/Bg/CloseButton");
    Settle();
    EXPECT_FALSE(Open(UIGainStarPanel::Path));
}

// The gain-stars and gain-goods panels and a reward list, drawn by the software renderer.
TEST_F(RewardPanels, PicturesOfGainStarsGainGoodsAndARewardList) {
    auto* stars = Show<UIGainStarPanel>(UIGainStarPanel::Path);
    ASSERT_NE(stars, nullptr);
    Settle();
    PanelTest::ExpectGolden("lobby", "gain_stars");
    // Closed and settled before the next panel opens, so that each picture holds one panel.
    ui->CloseUI(stars, nullptr, true);
    Settle();
    // The same goods and opener as the home screen case above, the one that shows title, tip and
    // name together.
    auto* goods = Show<UIGainGoodsPanel>(UIGainGoodsPanel::Path,
                                         UIArgs{std::any(UIGainGoodsPanel::GoodsMap{{202, 1}, {101, 3}}),
                                                std::any(std::string("Prefab/UI/UIHome"))});
    ASSERT_NE(goods, nullptr);
    Settle();
    PanelTest::ExpectGolden("lobby", "gain_goods");
    ui->CloseUI(goods, nullptr, true);
    Settle();
    using Tavrin::Scripts::Common::SimpleItem;
    // Completes the sprite path from its last part: "hammer" loads ".../public/goods_hammer".
    auto picture = [](const char* icon) {
        return UIRes::Load<Engine::Sprite>(std::string("Match3Submodule/Export/Texture/public/goods_") +
                                           icon);
    };
    std::vector<SimpleItem> items = {SimpleItem::Create(picture("ui_public_coins_big"), "X 500"),
                                     SimpleItem::Create(picture("hammer"), "X 2"),
                                     SimpleItem::Create(picture("magnet"), "X 1")};
    ASSERT_NE(Show<UIRewardPanel>(UIRewardPanel::Path, UIArgs{std::any(items)}), nullptr);
    Settle();
    PanelTest::ExpectGolden("lobby", "reward_list");
}

} // namespace
