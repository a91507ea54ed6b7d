#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "engine/ui/Button.h"
#include "src/app/ActionBus.h"
#include "src/lobby/ChestBox.h"
#include "src/lobby/GiftBox.h"
#include "src/lobby/GiftBoxItem.h"
#include "src/lobby/GrandRewardItem.h"
#include "src/lobby/UIGrandRewardPanel.h"
#include "src/ui/AnimatorPlus.h"
#include "src/ui/UIManager.h"

namespace {

// The shipped reward widgets on the panel manager's layers, with what the action bus carries written
// down as "Name:value" and a clock in seconds since the fixture started.
class RewardWidgets : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        ActionBus::Inst()->Bind(this, &RewardWidgets::Hear);
    }
    void TearDown() override {
        ActionBus::Inst()->Unbind(this, &RewardWidgets::Hear);
        PanelFixture::TearDown();
    }
    void Hear(const ActionPayloadVo& a) {
        const int* v = std::any_cast<int>(&a.Data);
        bus.push_back(a.Name + (v ? ":" + std::to_string(*v) : ""));
    }
    Engine::GameObject* Layer() const { return ui->GetCommonLayer()->gameObject(); }
    GiftBox* MakeBox() {
        Engine::GameObject* go = Engine::InstantiateTemplate(GiftBox::Path, Layer());
        return go ? go->GetComponent<GiftBox>() : nullptr;
    }
    double Now() const { return Engine::Time::FrameCount() / 60.0; }
    // Steps frames until `done` holds (false after `limit` seconds).
    template <class F> bool Until(F done, double limit = 5) {
        for (int i = 0; i < limit * 60; ++i) {
            if (done()) return true;
            rt.StepFrames(1);
        }
        return done();
    }
    // Box events as they are raised.
    void Listen(RewardBox* box) {
        box->BoxEvent.AddListener([this](const std::string& e) { events.push_back(e); });
    }
    std::vector<std::string> bus, events;
};

constexpr double Frame = 1.0 / 60 + 1e-6;

// Every child path, sprite, sound and component the reward templates name exists.
TEST(RewardTemplates, Validate) {
    PanelTest::ScopedGameContent content;
    for (const char* path : {"Prefab/Common/GiftBox", "Prefab/Common/ChestBox", "Prefab/Common/GiftBoxItem",
                             "Prefab/Common/GrandRewardItem", "Prefab/Common/GrandRewardGroup",
                             "Prefab/Common/GrandTaskTarget", "Prefab/Common/LobbyLevelReward",
                             "Prefab/Common/SpinCoinGroup", "Prefab/Common/UnlockBoosterEffect", "Prefab/FX/star_fx",
                             "Prefab/GameUI/UILobby/UIGrandTaskStartPanel", "Prefab/GameUI/UILobby/UIGrandRewardPanel"}) {
        auto t = Engine::Assets::Load<Engine::Template>(path);
        ASSERT_NE(t, nullptr) << path;
        for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
            ADD_FAILURE() << path << " " << issue.node << ": " << issue.message;
    }
}

// The gift box shows up and opens within two seconds each.
TEST_F(RewardWidgets, GiftBoxStatesLastAtMostTwoSeconds) {
    GiftBox* box = MakeBox();
    auto* animator = box->gameObject()->GetComponent<Tavrin::Scripts::Animation::AnimatorPlus>();
    for (const char* state : {GiftBox::ShowState, GiftBox::OpenState}) {
        EXPECT_GT(animator->GetDuration(state), 0) << state;
        EXPECT_LE(animator->GetDuration(state), 2.0f) << state;
    }
}

// Taps reach the box only once it is ready, open it once, and later taps do nothing: whoever
// claims on "box_opened" claims once.
TEST_F(RewardWidgets, GiftBoxOpensOnceAndOnlyOnceReady) {
    const struct {
        const char* when;
        bool beforeReady, afterReady, afterOpened;
    } cases[] = {
        {"one tap when ready", false, true, false},
        {"taps before, when ready and after", true, true, true},
        {"taps before it is ready only", true, false, false},
    };
    for (const auto& c : cases) {
        events.clear();
        GiftBox* box = MakeBox();
        ASSERT_NE(box, nullptr);
        Listen(box);
        int claims = 0;
        box->BoxEvent.AddListener([&claims](const std::string& e) { claims += e == RewardBox::EventOpened; });
        box->Show(RewardLogic::Rewards{{"Coin", 50}, {"Hammer", 1}});
        rt.StepFrames(2);
        if (c.beforeReady) {
            EXPECT_FALSE(box->Ready()) << c.when;
            PanelTest::Press(box, "");
            EXPECT_FALSE(box->Opened()) << c.when;
        }
        ASSERT_TRUE(Until([&] { return box->Ready(); })) << c.when;
        if (c.afterReady) PanelTest::Press(box, "");
        Seconds(2.5);
        if (c.afterOpened) {
            PanelTest::Press(box, "");
            PanelTest::Press(box, "");
            Seconds(2.5);
        }
        const bool opened = c.afterReady || c.afterOpened;
        EXPECT_EQ(box->Opened(), opened) << c.when;
        EXPECT_EQ(claims, opened ? 1 : 0) << c.when;
        const std::vector<std::string> expected =
            opened ? std::vector<std::string>{"box_ready", "box_opened"} : std::vector<std::string>{"box_ready"};
        EXPECT_EQ(events, expected) << c.when;
        Engine::Object::Destroy(box->gameObject());
        rt.StepFrames(1);
    }
}

// A box whose clips raise no events still becomes ready once its state has played, and opens and
// spreads its goods once its opening has played.
TEST_F(RewardWidgets, GiftBoxGoesOnWhenItsClipsRaiseNoEvents) {
    Engine::GameObject* go = Engine::GameObject::Create("GiftBox", Layer());
    go->AddComponent<Engine::UI::RectTransform>();
    go->AddComponent<Engine::UI::Button>();
    go->AddComponent<Tavrin::Scripts::Animation::AnimatorPlus>();
    auto* box = go->AddComponent<GiftBox>();
    Listen(box);
    box->Show(RewardLogic::Rewards{{"Coin", 10}});
    ASSERT_TRUE(Until([&] { return box->Ready(); }, 1));
    PanelTest::Press(box, "");
    ASSERT_TRUE(Until([&] { return events.size() == 2; }, 1));
    EXPECT_EQ(events, (std::vector<std::string>{"box_ready", "box_opened"}));
    ASSERT_EQ(box->Items().size(), 1u);
    EXPECT_TRUE(box->Items()[0]->gameObject()->ActiveSelf());
}

// The display order decides the items and their order; a name it gives that the goods lack is
// skipped, as is a name that is no reward.
TEST_F(RewardWidgets, GiftBoxItemsFollowTheDisplayOrder) {
    const struct {
        const char* what;
        std::optional<std::vector<std::string>> order;
        std::vector<std::string> items;
    } cases[] = {
        {"the goods' own order", std::nullopt, {"Magnet", "Coin", "BuffLife"}},
        {"a display order", std::vector<std::string>{"BuffLife", "Magnet", "Coin"}, {"BuffLife", "Magnet", "Coin"}},
        {"a missing name", std::vector<std::string>{"Coin", "Hammer", "Magnet"}, {"Coin", "Magnet"}},
    };
    for (const auto& c : cases) {
        GiftBox* box = MakeBox();
        box->Show(RewardLogic::Rewards{{"Magnet", 1}, {"Coin", 20}, {"BuffLife", 30}}, c.order);
        std::vector<std::string> names;
        for (GiftBoxItem* item : box->Items())
            names.push_back(item->GoodsName());
        EXPECT_EQ(names, c.items) << c.what;
        Engine::Object::Destroy(box->gameObject());
    }
    GiftBox* box = MakeBox();
    box->Show(RewardLogic::Rewards{{"Sparkles", 3}, {"Coin", 20}});
    ASSERT_EQ(box->Items().size(), 1u);
    EXPECT_EQ(box->Items()[0]->GoodsName(), "Coin");
}

// "BuffLife" shows the picture of "Life" with its minutes; coins count up to their amount.
TEST_F(RewardWidgets, GoodsShowTheirIconAndAmount) {
    EXPECT_EQ(GiftBoxItem::IconPath("BuffLife"), "Texture/GameIcon/RewardIcon/RewardIcon_Life");
    EXPECT_EQ(GiftBoxItem::IconPath("BuffReward"), "Texture/GameIcon/RewardIcon/RewardIcon_Reward");
    EXPECT_EQ(GiftBoxItem::IconPath("Hammer"), "Texture/GameIcon/RewardIcon/RewardIcon_Hammer");
    GiftBox* box = MakeBox();
    box->Show(RewardLogic::Rewards{{"BuffLife", 30}, {"Coin", 250}, {"Hammer", 2}});
    ASSERT_TRUE(Until([&] { return box->Ready(); }));
    box->PlayGiftBoxOpen();
    Seconds(2.5);
    const std::vector<GiftBoxItem*> items = box->Items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(PanelTest::TextAt(items[0], "root/Text"), "30:00");
    EXPECT_TRUE(PanelTest::Shown(items[0], "root/Text"));
    EXPECT_EQ(PanelTest::TextAt(items[1], "root/Text"), "250");
    EXPECT_FALSE(PanelTest::Shown(items[2], "root/Text"));
    for (GiftBoxItem* item : items) {
        auto* icon = PanelTest::Child(item, "root/Icon")->GetComponent<Engine::UI::Image>();
        EXPECT_NE(icon->Sprite(), nullptr) << item->GoodsName();
    }
}

// Eight goods leave 0.5 / 8 s apart (0 to 0.4375 s), each landing its flight time later; the box
// goes after the slowest, then the completion runs.
TEST_F(RewardWidgets, GiftBoxFliesItsGoodsApartAndGoesAfterTheSlowest) {
    GiftBox* box = MakeBox();
    const RewardLogic::Rewards goods{{"Rocket", 1}, {"Bomb", 1},   {"Magnet", 1}, {"Hammer", 1},
                                     {"Glove", 1},  {"Clover", 1}, {"BiggerRocket", 1}, {"BuffLife", 30}};
    box->Show(goods);
    ASSERT_TRUE(Until([&] { return box->Ready(); }));
    box->PlayGiftBoxOpen();
    Seconds(2.5);
    const std::vector<GiftBoxItem*> items = box->Items();
    ASSERT_EQ(items.size(), 8u);
    const float flight = items[0]->gameObject()->GetComponent<Tavrin::Scripts::Animation::UGUICurvePathTween>()->duration;
    std::vector<Engine::GameObject*> icons;
    for (GiftBoxItem* item : items)
        icons.push_back(PanelTest::Child(item, "root/Icon"));
    int completions = 0;
    Engine::Handle<Engine::GameObject> boxObject(box->gameObject());
    const double start = Now();
    const float total = box->FlyItemsToTarget([&completions] { ++completions; });
    std::vector<double> landed(8, -1);
    double gone = -1;
    Until([&] {
        for (size_t i = 0; i < 8; ++i)
            if (landed[i] < 0 && boxObject && !icons[i]->ActiveSelf()) landed[i] = Now() - start;
        if (gone < 0 && !boxObject) gone = Now() - start;
        return gone >= 0;
    });
    for (size_t i = 0; i < 8; ++i)
        EXPECT_NEAR(landed[i], flight + 0.0625 * static_cast<double>(i), 2 * Frame) << i;
    EXPECT_NEAR(gone, total, 2 * Frame);
    EXPECT_EQ(completions, 1);
}

// An unknown chest opens empty and still raises "box_opened"; a known one shows its pictures and its
// content in content order.
TEST_F(RewardWidgets, ChestsOpenIntoTheirContent) {
    const struct {
        const char* key;
        std::vector<std::string> items;
    } cases[] = {
        {"ChestSilver", {"Coin", "Bomb", "Hammer", "BuffLife"}},
        {"ChestNowhere", {}},
    };
    for (const auto& c : cases) {
        events.clear();
        Engine::GameObject* go = Engine::InstantiateTemplate(ChestBox::Path, Layer());
        auto* chest = go->GetComponent<ChestBox>();
        Listen(chest);
        chest->Init(c.key);
        chest->Show();
        std::vector<std::string> names;
        for (GiftBoxItem* item : chest->Items())
            names.push_back(item->GoodsName());
        EXPECT_EQ(names, c.items) << c.key;
        chest->Open();
        chest->Open();
        Seconds(2.5);
        EXPECT_EQ(events, std::vector<std::string>{"box_opened"}) << c.key;
        Engine::Object::Destroy(go);
    }
}

class GrandRewardPanel : public RewardWidgets {
protected:
    UIGrandRewardPanel* OpenWith(const std::map<std::string, int>& rewards) {
        return Show<UIGrandRewardPanel>(UIGrandRewardPanel::Path, UIArgs{std::any(rewards)});
    }
    static bool Landed(GrandRewardItem* item) { return !PanelTest::Shown(item, "root/Item"); }
};

// Plain rewards pop in 0.3 s apart and, once collected, fly 0.2 s apart; the panel closes at once
// and the group goes when the last has landed.
TEST_F(GrandRewardPanel, PlainRewardsShowAndFlyApart) {
    UIGrandRewardPanel* panel = OpenWith({{"Hammer", 2}, {"Rocket", 1}, {"BuffLife", 30}});
    ASSERT_NE(panel, nullptr);
    const std::vector<GrandRewardItem*> items = panel->RewardItems();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_TRUE(PanelTest::Shown(panel, "Info/Title"));
    EXPECT_EQ(PanelTest::TextAt(panel, "Info/Text"), "点击领取");
    const double opened = Now();
    std::vector<double> shown(3, -1);
    Until([&] {
        for (size_t i = 0; i < 3; ++i)
            if (shown[i] < 0 && items[i]->Shown()) shown[i] = Now() - opened;
        return shown[2] >= 0;
    });
    for (size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(shown[i] - shown[0], 0.3 * static_cast<double>(i), 2 * Frame) << i;
    Seconds(1);
    Engine::Handle<Engine::GameObject> group(panel->Group());
    ASSERT_TRUE(PanelTest::Press(panel, "Mask"));
    ASSERT_TRUE(PanelTest::Press(panel, "Mask")); // a second tap collects nothing more
    std::vector<double> landed(3, -1);
    Until([&] {
        for (size_t i = 0; i < 3; ++i)
            if (landed[i] < 0 && group && Landed(items[i])) landed[i] = Now();
        return !group;
    });
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_GE(landed[i], 0) << i;
        EXPECT_NEAR(landed[i] - landed[0], 0.2 * static_cast<double>(i), 2 * Frame) << i;
    }
    EXPECT_FALSE(Open(UIGrandRewardPanel::Path)) << "the panel closed";
    EXPECT_FALSE(group) << "the group went after the last landing";
}

// A chest waits for a tap to open; the next tap collects, and its content and the plain rewards all
// fly, so the coin counter hears of every coin shown. Two chests open in turn on one tap.
TEST_F(GrandRewardPanel, ChestsOpenThenEverythingShownFlies) {
    const struct {
        const char* what;
        std::map<std::string, int> rewards;
        size_t chests, plain;
        std::vector<std::string> coins;
    } cases[] = {
        {"a chest with a plain reward", {{"ChestWood", 1}, {"Hammer", 2}}, 1, 1, {"UpdateCoin:100"}},
        {"two chests", {{"ChestSilver", 1}, {"ChestWood", 1}}, 2, 0, {"UpdateCoin:200", "UpdateCoin:100"}},
        {"an unknown chest", {{"ChestNowhere", 1}, {"Coin", 40}}, 1, 1, {"UpdateCoin:40"}},
        {"a name that is no reward", {{"ChestWood", 1}, {"Sparkles", 3}}, 1, 0, {"UpdateCoin:100"}},
    };
    for (const auto& c : cases) {
        bus.clear();
        UIGrandRewardPanel* panel = OpenWith(c.rewards);
        ASSERT_NE(panel, nullptr) << c.what;
        ASSERT_EQ(panel->Chests().size(), c.chests) << c.what;
        EXPECT_EQ(panel->RewardItems().size(), c.plain) << c.what;
        EXPECT_EQ(PanelTest::TextAt(panel, "Info/Text"), "点击打开") << c.what;
        EXPECT_FALSE(PanelTest::Shown(panel, "Info/Title")) << c.what;
        Seconds(1);
        PanelTest::Press(panel, "Mask");
        Seconds(4);
        for (ChestBox* chest : panel->Chests())
            EXPECT_TRUE(chest->Opened()) << c.what;
        EXPECT_EQ(PanelTest::TextAt(panel, "Info/Text"), "点击领取") << c.what;
        Engine::Handle<Engine::GameObject> group(panel->Group());
        PanelTest::Press(panel, "Mask");
        ASSERT_TRUE(Until([&] { return !group; }, 8)) << c.what;
        EXPECT_FALSE(Open(UIGrandRewardPanel::Path)) << c.what;
        EXPECT_EQ(bus, c.coins) << c.what;
    }
}

// The panel only unhooks its own taps: whatever else listens to its mask keeps listening.
TEST_F(GrandRewardPanel, CollectingKeepsOtherMaskListeners) {
    UIGrandRewardPanel* panel = OpenWith({{"Hammer", 1}});
    int others = 0;
    auto* mask = PanelTest::Child(panel, "Mask")->GetComponent<Engine::UI::Button>();
    mask->OnClick().AddListener([&others] { ++others; });
    Seconds(1);
    PanelTest::Press(panel, "Mask");
    EXPECT_EQ(others, 1);
    EXPECT_EQ(mask->OnClick().ListenerCount(), 1);
}

} // namespace
