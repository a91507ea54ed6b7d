/*
 * Tests the account panels (name, settings, gift code, lives and task list) together with the name
 * rule, by pressing their buttons and reading what they show. Requests do not reach a backend: the
 * fixture records them in names, codes and purchases and keeps the answers for codes and purchases
 * as callbacks, so a test decides when an answer comes, even after the panel has closed. Opened
 * panels and browsed addresses are recorded too. Settle() or a frame step lets a change take
 * effect before it is checked.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "RoomsFixture.h"
#include "engine/core/Transform.h"
#include "engine/ui/InputField.h"
#include "src/app/SystemClock.h"
#include "src/lobby/PanelArgs.h"
#include "src/lobby/PanelText.h"
#include "src/lobby/TaskItem.h"
#include "src/lobby/TaskLogic.h"
#include "src/lobby/account/NicknameRule.h"
#include "src/lobby/account/UIBuyLifePanel.h"
#include "src/lobby/account/UICdKeyGiftPanel.h"
#include "src/lobby/account/UIChangeNamePanel.h"
#include "src/lobby/account/UISetting.h"
#include "src/lobby/account/UITask.h"
#include "src/net/AppLogic.h"
#include "src/storage/ChapterBo.h"
#include "src/storage/MetaLogic.h"
#include "src/tables/Table.h"
#include "src/ui/SoundPlay.h"

namespace {

using Paths = std::vector<std::string>;

// Gives null when the object or its component is missing, so a test can assert on it before use.
Engine::UI::InputField* Input(const BaseUI* panel) {
    Engine::GameObject* go = PanelTest::Child(panel, "root/InputField");
    return go ? go->GetComponent<Engine::UI::InputField>() : nullptr;
}

// A missing button counts as disabled, so an expected false alone does not prove that the button
// is there.
bool Enabled(const BaseUI* panel, const char* path) {
    Engine::GameObject* go = PanelTest::Child(panel, path);
    auto* b = go ? go->GetComponent<Engine::UI::Button>() : nullptr;
    return b && b->Interactable();
}

// The backend's own rule, refused here before anything is sent or typed into a story.
TEST(NicknameRule, KeepsTheBackendsNameRule) {
    struct Case {
        std::string name;
        bool valid;
    };
    // The limit counts characters, not bytes: sixteen "灯" take 48 bytes in UTF-8 and still pass.
    // Outer blanks are trimmed before the check, a single ">" is enough to refuse a name, and
    // control characters are refused, 0x7f included. The hex escapes end at "i", which is no hex
    // digit.
    const Case cases[] = {
        {"Mei", true},
        {"  Mei  ", true},
        {"灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯", true},    // 16 characters
        {"灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯灯", false}, // 17
        {"abcdefghijklmnopq", false},
        {"", false},
        {"    ", false},
        {"<b>Mei</b>", false},
        {"Mei>", false},
        {"Me\x01i", false},
        {"Me\x7fi", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NicknameRule::Valid(c.name), c.valid) << c.name;
}

class AccountPanels : public RoomsFixture {};

TEST_F(AccountPanels, TheNamePanelClosesForARealNameOrWhenTheOpenerAllowsIt) {
    struct Case {
        std::string name;
        bool canClose;
        bool closes;
    };
    // "玩家" counts as no real name, also with blanks around it, so it holds the player on the panel
    // unless the opener passed true as the first argument.
    const Case cases[] = {
        {"", false, false}, {"玩家", false, false}, {" 玩家 ", false, false}, {"Mei", false, true},
        {"", true, true},   {"玩家", true, true},   {" 玩家 ", true, true},   {"Mei", true, true},
    };
    for (const Case& c : cases) {
        SetUser(c.name);
        auto* panel = Show<UIChangeNamePanel>(UIChangeNamePanel::Path, UIArgs{c.canClose});
        Settle();
        ASSERT_TRUE(PanelTest::Press(panel, "root/CloseButton"));
        Settle();
        EXPECT_EQ(Open(UIChangeNamePanel::Path), !c.closes) << "'" << c.name << "' " << c.canClose;
        if (!c.closes) {
            EXPECT_EQ(Tip(), UIChangeNamePanel::NeedNameMessage) << c.name;
            // A refused close leaves the panel open, so the test closes it itself; otherwise it
            // would still be there when the next case shows its own.
            ui->CloseUI(panel);
            Settle();
        }
        // Closing is not saving: no case may have sent a name.
        EXPECT_TRUE(names.empty());
    }
}

TEST_F(AccountPanels, TheNamePanelSavesOnlyANameTheBackendKeeps) {
    SetUser("Oren");
    auto* panel = Show<UIChangeNamePanel>(UIChangeNamePanel::Path, UIArgs{true});
    Settle();
    EXPECT_EQ(PanelTest::TextAt(panel, "root/InputField/Placeholder"), "Oren");
    Engine::UI::InputField* input = Input(panel);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->CharacterLimit(), 16);
    // The current name is only a placeholder, and it goes away once the field has the focus and a
    // frame has passed.
    input->ActivateInputField();
    rt.StepFrames(1);
    EXPECT_EQ(PanelTest::TextAt(panel, "root/InputField/Placeholder"), "") << "emptied at the first focus";

    for (const char* refused : {"", "   ", "<color=red>Mei</color>", "Me>i", "Me\ti"}) {
        input->SetText(refused);
        // The save button follows the text a frame later, so a step is needed between SetText and
        // the check.
        rt.StepFrames(1);
        EXPECT_FALSE(Enabled(panel, "root/SaveButton")) << refused;
        // Pressed although it is disabled: a refused name must not go out this way either.
        PanelTest::Press(panel, "root/SaveButton");
        EXPECT_TRUE(names.empty()) << refused;
    }
    input->SetText("  Mei ");
    rt.StepFrames(1);
    EXPECT_TRUE(Enabled(panel, "root/SaveButton"));
    ASSERT_TRUE(PanelTest::Press(panel, "root/SaveButton"));
    // The second press comes before any frame has run, so the guard against a double save has to
    // act within the first press.
    PanelTest::Press(panel, "root/SaveButton");
    EXPECT_EQ(names, (Paths{"Mei"})) << "trimmed and sent once";
    EXPECT_EQ(UserLogic::Inst()->User.NickName(), "Mei");
    // The tip waits half a second. After 0.4 seconds it must be missing, and after 0.4 + 0.2 = 0.6
    // seconds it must be there.
    Seconds(0.4);
    EXPECT_EQ(Tip(), "");
    Seconds(0.2);
    EXPECT_EQ(Tip(), PanelText::Get("change_success")) << "half a second later, after the panel closed";
    EXPECT_FALSE(Open(UIChangeNamePanel::Path));
}

TEST_F(AccountPanels, TheNamePanelOfAPlayerWithoutANameSaysYourName) {
    SetUser("");
    auto* panel = Show<UIChangeNamePanel>(UIChangeNamePanel::Path, UIArgs{false});
    Settle();
    EXPECT_EQ(PanelTest::TextAt(panel, "root/InputField/Placeholder"), "你的名字");
}

TEST_F(AccountPanels, SettingsShowThePlayerAndOpenTheNameAndCodePanels) {
    // This id is 2^53 + 1, the first whole number a double cannot hold. If it passed through one
    // on its way to the label, it would end in 992 instead of 993.
    SetUser("Mei", 0, 0, 9007199254740993LL);
    AppLogic::Inst()->model.AppleCommitVersion = false;
    auto* panel = Show<UISetting>(UISetting::Path);
    Settle();
    EXPECT_EQ(PanelTest::TextAt(panel, "root/PlayID/PlayIDValue"), "9007199254740993");
    EXPECT_EQ(PanelTest::TextAt(panel, "root/Title/Txt"), PanelText::Get("setting"));
    EXPECT_TRUE(PanelTest::Shown(panel, "root/ShowRedeem"));

    const bool music = SoundPlay::isMusicOpen();
    ASSERT_TRUE(PanelTest::Press(panel, "root/Music"));
    EXPECT_EQ(SoundPlay::isMusicOpen(), !music);
    // The off mark shows the new state: it appears exactly when music was on before the press.
    EXPECT_EQ(PanelTest::Shown(panel, "root/Music/off"), music);
    // Pressed again to put the music setting back, since it does not belong to the panel.
    PanelTest::Press(panel, "root/Music");

    ASSERT_TRUE(PanelTest::Press(panel, "root/ChangeName"));
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().path, UIChangeNamePanel::Path);
    EXPECT_EQ(PanelArgs::Bool(opened.back().args, 0), true) << "closing allowed";
    Settle();

    // Opening the code panel also closes the settings, unlike the change of name, after which the
    // settings are still there to press.
    ASSERT_TRUE(PanelTest::Press(panel, "root/ShowRedeem"));
    Settle();
    EXPECT_EQ(opened.back().path, UICdKeyGiftPanel::Path);
    EXPECT_FALSE(Open(UISetting::Path));
    EXPECT_TRUE(Open(UICdKeyGiftPanel::Path));

    AppLogic::Inst()->model.AppleCommitVersion = true;
    auto* review = Show<UISetting>(UISetting::Path);
    Settle();
    EXPECT_FALSE(PanelTest::Shown(review, "root/ShowRedeem")) << "no gift codes in a store-review build";
    // The model is a singleton, so the flag is put back for the tests that follow.
    AppLogic::Inst()->model.AppleCommitVersion = false;
}

TEST_F(AccountPanels, ABlankOrMalformedCodeSendsNothing) {
    auto* panel = Show<UICdKeyGiftPanel>(UICdKeyGiftPanel::Path);
    Settle();
    Engine::UI::InputField* input = Input(panel);
    ASSERT_NE(input, nullptr);
    EXPECT_EQ(input->CharacterLimit(), 32);
    // A blank input is passed over in silence, while a malformed one below brings up the message.
    // In both cases nothing is sent.
    for (const char* blank : {"", "    "}) {
        input->SetText(blank);
        ASSERT_TRUE(PanelTest::Press(panel, "root/RedeemButton"));
        EXPECT_FALSE(PanelTest::Shown(panel, "root/RedeemMessage")) << "'" << blank << "'";
    }
    // A blank inside the code is not trimmed away and makes it malformed, and so do characters
    // outside the code's alphabet.
    for (const char* bad : {"LANTERN 2027", "灯灯灯"}) {
        input->SetText(bad);
        ASSERT_TRUE(PanelTest::Press(panel, "root/RedeemButton"));
        EXPECT_TRUE(PanelTest::Shown(panel, "root/RedeemMessage")) << bad;
        EXPECT_EQ(PanelTest::TextAt(panel, "root/RedeemMessage/Text"), UICdKeyGiftPanel::InvalidCodeMessage);
    }
    // ValidCode keeps the limit of 32 itself and does not lean on the input field: 33 letters are
    // refused and 32 pass.
    EXPECT_FALSE(UICdKeyGiftPanel::ValidCode(std::string(33, 'A')));
    EXPECT_TRUE(UICdKeyGiftPanel::ValidCode(std::string(32, 'A')));
    EXPECT_TRUE(codes.empty());
}

TEST_F(AccountPanels, ACodeIsSentOnceAndItsGiftsOpenTheRewardPanel) {
    auto* panel = Show<UICdKeyGiftPanel>(UICdKeyGiftPanel::Path);
    Settle();
    Input(panel)->SetText("  LANTERN2027 ");
    ASSERT_TRUE(PanelTest::Press(panel, "root/RedeemButton"));
    PanelTest::Press(panel, "root/RedeemButton");
    EXPECT_EQ(codes, (Paths{"LANTERN2027"})) << "trimmed, and the button is off until the answer";
    EXPECT_FALSE(Enabled(panel, "root/RedeemButton"));

    RewardLogic::Rewards rewards;
    rewards.Set("Coin", 100);
    // The answer is called by hand, so up to here the request was still open and the button had to
    // stay off.
    redeemAnswers.front()("", rewards);
    Settle();
    EXPECT_FALSE(Open(UICdKeyGiftPanel::Path));
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.back().path, UICdKeyGiftPanel::RewardPanelPath);
    // The pointer form of any_cast gives null on another type instead of throwing. The reward
    // panel must therefore get exactly a map from string to int, not the Rewards object.
    const auto* shown = std::any_cast<std::map<std::string, int>>(&opened.back().args.at(0));
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(*shown, (std::map<std::string, int>{{"Coin", 100}}));
}

TEST_F(AccountPanels, AnErrorShowsAsPlainTextForOneAndAHalfSeconds) {
    auto* panel = Show<UICdKeyGiftPanel>(UICdKeyGiftPanel::Path);
    Settle();
    Input(panel)->SetText("LANTERN2027");
    PanelTest::Press(panel, "root/RedeemButton");
    const std::string error = "<color=#ff0000>此兑换码已使用</color>";
    redeemAnswers.at(0)(error, {});
    EXPECT_TRUE(Enabled(panel, "root/RedeemButton"));
    EXPECT_TRUE(PanelTest::Shown(panel, "root/RedeemMessage"));
    auto* text = PanelTest::Child(panel, "root/RedeemMessage/Text")->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(text->GetText(), error);
    EXPECT_FALSE(text->SupportRichText()) << "the server's text is never read as markup";
    // The second error comes 1.0 seconds after the first. Another 1.0 later the first one's 1.5
    // seconds are over, yet the message must still show; 0.6 more makes 1.6 since the second
    // error, and it is gone.
    Seconds(1.0);
    PanelTest::Press(panel, "root/RedeemButton");
    redeemAnswers.at(1)("此兑换码已使用", {});
    Seconds(1.0);
    EXPECT_TRUE(PanelTest::Shown(panel, "root/RedeemMessage")) << "a new error restarts the time";
    Seconds(0.6);
    EXPECT_FALSE(PanelTest::Shown(panel, "root/RedeemMessage"));
}

TEST_F(AccountPanels, AnAnswerAfterThePanelClosedStillShowsTheGifts) {
    auto* panel = Show<UICdKeyGiftPanel>(UICdKeyGiftPanel::Path);
    Settle();
    Input(panel)->SetText("LANTERN2027");
    PanelTest::Press(panel, "root/RedeemButton");
    // Another code typed during the wait must not get round the guard: the request that is still
    // open blocks it, not the text that was sent.
    Input(panel)->SetText("BRIGHTNIGHT");
    PanelTest::Press(panel, "root/RedeemButton");
    ASSERT_EQ(codes.size(), 1u);
    ui->CloseUI(panel);
    Settle();
    RewardLogic::Rewards rewards;
    rewards.Set("Coin", 100);
    // The panel is closed by now, so the answer must open the reward panel without using anything
    // that belonged to it.
    redeemAnswers.at(0)("", rewards);
    EXPECT_EQ(opened.back().path, UICdKeyGiftPanel::RewardPanelPath);
}

TEST_F(AccountPanels, TheGroupAddressOpensOnlyAsHttpsWithAHost) {
    struct Case {
        std::string url;
        bool opens;
    };
    const Case cases[] = {
        {"https://lantervale.example/group", true},
        {"http://lantervale.example/group", false},
        {"file:///home/player/.ssh/id_rsa", false},
        {"javascript:alert(1)", false},
        {"", false},
        {"https://", false},
    };
    auto* panel = Show<UICdKeyGiftPanel>(UICdKeyGiftPanel::Path);
    Settle();
    for (const Case& c : cases) {
        browsed.clear();
        MetaLogic::Inst()->Config.qqGroupUrl = c.url;
        ASSERT_TRUE(PanelTest::Press(panel, "root/JoinGroupButton"));
        EXPECT_EQ(browsed, c.opens ? Paths{c.url} : Paths{}) << c.url;
    }
    // The configuration is shared, so the last address is taken out again.
    MetaLogic::Inst()->Config.qqGroupUrl.clear();
}

TEST_F(AccountPanels, LivesAreBoughtWithExactlyThePriceAndOnlyOnce) {
    const auto* bundle = Table::GoodsBundle.Get(UIBuyLifePanel::LifeBundleId);
    ASSERT_NE(bundle, nullptr);
    // The price is read from the table, so the cases hold for whatever positive price it has.
    const int price = bundle->Price;
    ASSERT_GT(price, 0);
    struct Case {
        int coins;
        Paths purchases;
    };
    // The two sides of the limit: exactly the price buys, one coin less does not.
    for (const Case& c : {Case{price, {"3x1"}}, Case{price - 1, {}}}) {
        purchases.clear();
        purchaseAnswers.clear();
        opened.clear();
        SetUser("Mei", c.coins, 0);
        auto* panel = Show<UIBuyLifePanel>(UIBuyLifePanel::Path);
        Settle();
        ASSERT_TRUE(PanelTest::Press(panel, "root/BuyButton"));
        // Pressed twice in a row, yet the list of purchases must hold a single "3x1".
        PanelTest::Press(panel, "root/BuyButton");
        EXPECT_EQ(purchases, c.purchases) << c.coins;
        if (c.purchases.empty()) {
            Settle();
            EXPECT_FALSE(Open(UIBuyLifePanel::Path));
            EXPECT_FALSE(opened.empty()) << "short of coins: the get-more-coins choice opens";
            EXPECT_EQ(UserLogic::Inst()->User.Coins(), c.coins);
            continue;
        }
        EXPECT_FALSE(Enabled(panel, "root/BuyButton"));
        EXPECT_EQ(UserLogic::Inst()->User.Coins(), c.coins) << "nothing moves before the answer";
        // Only this answer moves anything: the coins go from the price to 0 and the lives from 0
        // to 5.
        purchaseAnswers.at(0)();
        Settle();
        EXPECT_EQ(UserLogic::Inst()->User.Coins(), 0);
        EXPECT_EQ(UserLogic::Inst()->User.Energy(), 5);
        EXPECT_FALSE(Open(UIBuyLifePanel::Path));
    }
}

TEST_F(AccountPanels, APurchaseAnsweredAfterTheCloseIsStillCredited) {
    const int price = Table::GoodsBundle.Get(UIBuyLifePanel::LifeBundleId)->Price;
    // Ten coins above the price and one life to begin with, so the credit shows as 10 coins left
    // and 1 + 5 = 6 lives.
    SetUser("Mei", price + 10, 1);
    auto* panel = Show<UIBuyLifePanel>(UIBuyLifePanel::Path);
    Settle();
    PanelTest::Press(panel, "root/BuyButton");
    ui->CloseUI(panel);
    Settle();
    ASSERT_EQ(purchaseAnswers.size(), 1u);
    // The answer runs after the panel has closed, so the credit must go to the user's data without
    // needing the panel.
    purchaseAnswers[0]();
    EXPECT_EQ(UserLogic::Inst()->User.Coins(), 10);
    EXPECT_EQ(UserLogic::Inst()->User.Energy(), 6);
}

TEST_F(AccountPanels, TheLivesPanelCountsEverySecondUntilItCloses) {
    auto* panel = Show<UIBuyLifePanel>(UIBuyLifePanel::Path);
    Settle();
    // Counted with the panel open, so its own listener is included. A second SetData must not add
    // another, and closing must take away exactly one.
    const int listening = SystemClock::internal_ListenerCount();
    // The text is checked by its beginning only, because what follows changes with the time: rfind
    // from position 0 gives 0 when the string starts with the prefix.
    EXPECT_EQ(PanelTest::TextAt(panel, "root/DescText").rfind(UIBuyLifePanel::RecoverText, 0), 0u);
    panel->SetData({});
    EXPECT_EQ(SystemClock::internal_ListenerCount(), listening)
        << "listening once however often it is filled";
    ui->CloseUI(panel);
    Settle();
    EXPECT_EQ(SystemClock::internal_ListenerCount(), listening - 1) << "the listener goes with the panel";
}

} // namespace

namespace {

// The task list shows one row per active task of the current chapter, refilled from scratch.
TEST_F(AccountPanels, TheTaskListHoldsOneRowPerActiveTask) {
    SetUser("Mei");
    TaskLogic::Inst()->Init();
    ChapterBo* chapter = TaskLogic::Inst()->GetCurrentChapter();
    ASSERT_NE(chapter, nullptr);
    // These are pointers into the chapter, so the rows can be checked below for showing the very
    // same task objects, in the same order.
    const std::vector<TaskBo*> active = chapter->GetActiveTasks();
    ASSERT_FALSE(active.empty());
    auto* panel = Show<UITask>(UITask::Path);
    Settle();
    // Showing the panel has already filled it once. This second fill would double the rows if the
    // old ones were kept.
    panel->SetData({});
    rt.StepFrames(1);
    ASSERT_EQ(panel->Items().size(), active.size()) << "a second fill replaces the rows";
    for (size_t i = 0; i < active.size(); ++i) {
        Engine::GameObject* row = panel->Items()[i].Get();
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(row->ActiveSelf());
        EXPECT_EQ(row->GetComponent<TaskItem>()->task, active[i]);
        EXPECT_EQ(row->transform()->LocalScale().x, 1.0f);
    }
    // Items() alone would not show old rows left in the container, so its children are counted as
    // well: two active tasks must give three children.
    EXPECT_EQ(PanelTest::Child(panel, "root/taskContainer")->transform()->ChildCount(),
              static_cast<int>(active.size()) + 1)
        << "the rows and the hidden template";
}

} // namespace
