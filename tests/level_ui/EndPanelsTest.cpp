/*
 * Checks the panels that close a level: win, all goals complete, fail and quit. Most tests set the
 * player, open a panel through the UI manager, step frames until its opening has played, press its
 * buttons and read the effect on coins, stars, sounds or the session's answer. The fail panel
 * tests build on the shared fixture and add a session, goals with chosen remaining counts, and a
 * purchase hook that stores its callbacks, so a test decides when a purchase is answered. Frame
 * counts treat 60 frames as one second. The last tests compare rendered panels with stored
 * pictures.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "IdleRule.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/app/GameConfig.h"
#include "src/board/design/LevelDesign.h"
#include "src/boosters/goals/ILevelGoal.h"
#include "src/level_ui/hud/GoalItem.h"
#include "src/level_ui/panels/GameEndPanel.h"
#include "src/level_ui/panels/GameFailPanel.h"
#include "src/level_ui/panels/GameQuitPanel.h"
#include "src/level_ui/start/LevelWinGift.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/LevelRule.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/SessionInfo.h"
#include "src/storage/DataManager.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/UserLogic.h"
#include "src/tables/Table.h"
#include "src/ui/AnimatorPlus.h"
#include "src/ui/SoundPlay.h"
#include "support/PanelTestSupport.h"
#include "support/ShippedTablesScope.h"

namespace {

using Match3::SessionInfo;
using IdleRule = LevelUiTest::IdleRule;

// Sounds play on a silent backend, so a test can tell what is still playing.
class ScopedSound {
public:
    // The preference store is swapped first, in the initializer list, so sound settings are read
    // from an empty store. The backend is in place before Init, and the previous store is kept for
    // the destructor.
    ScopedSound()
        : m_prefs(Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>())) {
        SoundPlay::internal_Reset();
        audio = Engine::AudioManager::Instance();
        audio->UseBackend(std::make_unique<Engine::NullAudioBackend>(Engine::AudioManager::kEffectVoices + 1));
        SoundPlay::Init();
    }
    // Sound is reset while the temporary store is still set. Only then does the previous store
    // come back.
    ~ScopedSound() {
        SoundPlay::internal_Reset();
        Engine::PlayerPrefs::SetStore(std::move(m_prefs));
    }
    // Borrowed from the AudioManager singleton and not owned here.
    Engine::AudioManager* audio = nullptr;

private:
    std::unique_ptr<Engine::PreferenceStore> m_prefs;
};

// Replaces the whole user, so stars and goods from an earlier case are gone and not just the level
// and coins.
void Player(int level, int coins) {
    UserModel user;
    user.Level = level;
    user.Coin = coins;
    UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
}

// Content is declared before the runtime and so is destroyed after it, which keeps the content
// available while panels are torn down.
class EndPanels : public ::testing::Test {
protected:
    void SetUp() override { ui = PanelTest::MakeUIManager(rt); }
    // Only the layout test sets a screen size source. Clearing it here keeps that size from
    // reaching other tests, even if the layout test stops early.
    void TearDown() override { GameConfig::SetScreenSizeSource(nullptr); }

    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
};

TEST_F(EndPanels, TheTemplatesValidate) {
    for (const char* path : {GameWinPanel::Path, GameFailPanel::Path, AllGoalCompletePanel::Path,
                             GameQuitPanel::Path, "Match3Submodule/Export/publicPanel/GameRetryPanel",
                             "Prefab/GameUI/Panel/GameStartPanel"}) {
        auto t = Engine::Assets::Load<Engine::Template>(path);
        ASSERT_NE(t, nullptr) << path;
        for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
            ADD_FAILURE() << path << " " << issue.node << ": " << issue.message;
    }
}

// ---------------------------------------------------------------- win panel

TEST_F(EndPanels, TheWinPanelIsClosedOnlyOnceItsCloseIsPressedAndCreditsTheRewardOnce) {
    Player(3, 100);
    // Of the four arguments the second is the stars, the third the level and the fourth the coins,
    // so this win is worth 1 star and 25 coins.
    auto* panel = dynamic_cast<GameWinPanel*>(ui->ShowUI(GameWinPanel::Path, false, UIArgs{1200, 1, 3, 25}));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->coins, 25);
    EXPECT_EQ(PanelTest::TextAt(panel, "root/Coin/CoinNumText"), "25");
    // The close button accepts a press only after the opening, and 70 frames are enough for that.
    rt.StepFrames(70);
    EXPECT_FALSE(panel->Closed());
    ASSERT_TRUE(PanelTest::Press(panel, "root/CloseButton"));
    EXPECT_TRUE(panel->Closed());
    // 100 + 25 = 125, credited at the press and not when the panel has gone. The same totals are
    // checked again after the closing, where a second credit would show 150 coins and 2 stars.
    EXPECT_EQ(UserLogic::Inst()->User.Coins(), 125);
    EXPECT_EQ(UserLogic::Inst()->User.Stars(), 1);
    // A second press, and the close itself, credit nothing more.
    PanelTest::Press(panel, "root/CloseButton");
    rt.StepFrames(45);
    EXPECT_EQ(ui->GetUI(GameWinPanel::Path), nullptr);
    EXPECT_EQ(UserLogic::Inst()->User.Coins(), 125);
    EXPECT_EQ(UserLogic::Inst()->User.Stars(), 1);
}

TEST_F(EndPanels, TheWinPanelsCloseIsLiveOnlyOnceItsOpeningHasPlayed) {
    // A press before the opening has played used to land on an unbound button and hang the level; now
    // the press is refused until the "completed" event, or the open state's end when the clip has none.
    for (bool byEvent : {true, false}) {
        // The panel is put together by hand, without a template or an animator controller. No clip
        // can raise the event by itself, so the two ways to unlock the button are tested apart.
        Engine::GameObject* go = Engine::GameObject::Create("GameWinPanel");
        auto* animator = go->AddComponent<Tavrin::Scripts::Animation::AnimatorPlus>();
        auto* panel = go->AddComponent<GameWinPanel>();
        panel->closeButton = Engine::GameObject::Create("Close")->AddComponent<Engine::UI::Button>();
        panel->SetData(UIArgs{100, 1, 3, 0});
        EXPECT_FALSE(panel->CloseBound()) << byEvent;
        EXPECT_FALSE(panel->closeButton->Interactable()) << byEvent;
        // Calls the handler directly, past the button, to show that the panel refuses by itself
        // and does not rely on the button being disabled.
        panel->PressClose();
        EXPECT_FALSE(panel->Closed()) << byEvent;
        // The first pass raises the event by hand and steps no frame. The second raises nothing,
        // and the end of the open state unlocks the button within three frames.
        if (byEvent)
            animator->OnAnimateEvent("completed");
        else
            rt.StepFrames(3);
        EXPECT_TRUE(panel->CloseBound()) << byEvent;
        EXPECT_TRUE(panel->closeButton->Interactable()) << byEvent;
        panel->PressClose();
        EXPECT_TRUE(panel->Closed()) << byEvent;
        Engine::GameObject::Destroy(go);
        rt.StepFrames(1);
    }
}

TEST_F(EndPanels, TheAuthoredOpeningRaisesCompletedAtItsEnd) {
    Player(3, 0);
    auto* panel = dynamic_cast<GameWinPanel*>(ui->ShowUI(GameWinPanel::Path, false, UIArgs{0, 1, 3, 10}));
    ASSERT_NE(panel, nullptr);
    auto* animator = panel->GetComponent<Tavrin::Scripts::Animation::AnimatorPlus>();
    ASSERT_NE(animator, nullptr);
    const float opening = animator->GetDuration(GameWinPanel::OpenState);
    // The halfway check below means something only if the opening has a real length.
    EXPECT_GT(opening, 0.3f);
    bool completed = false;
    animator->AddEventListener("completed", [&completed] { completed = true; });
    // Seconds times 60 gives frames, and half of them must not be enough. An opening of 1 second
    // would step 30 frames here.
    rt.StepFrames(static_cast<int>(opening * 60 * 0.5f));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(panel->CloseBound());
    // Both casts drop fractions, so the two halves can fall short of the whole. At 1.05 seconds
    // they give 31 + 31 = 62 of 63 frames, and the 4 extra frames cover the gap.
    rt.StepFrames(static_cast<int>(opening * 60 * 0.5f) + 4);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(panel->CloseBound());
}

TEST_F(EndPanels, FromTheGiftLevelOnTheWinPanelShowsTheGiftInsteadOfTheCoins) {
    MetaLogic::Inst()->Config.ConWinGiftUnlockLevel = 5;
    struct Case {
        int level;
        bool gift;
    };
    // Level 5 is the unlock level itself and already shows the gift, while level 4 is the last one
    // without it.
    for (const Case& c : {Case{4, false}, Case{5, true}, Case{12, true}}) {
        Player(c.level, 0);
        auto* panel = dynamic_cast<GameWinPanel*>(ui->ShowUI(GameWinPanel::Path, false, UIArgs{0, 1, c.level, 30}));
        ASSERT_NE(panel, nullptr);
        // While the opening plays the coins show, whatever the level.
        EXPECT_TRUE(PanelTest::Shown(panel, "root/Coin")) << c.level;
        EXPECT_FALSE(PanelTest::Shown(panel, "root/LevelWinGift")) << c.level;
        rt.StepFrames(70);
        EXPECT_EQ(PanelTest::Shown(panel, "root/Coin"), !c.gift) << c.level;
        EXPECT_EQ(PanelTest::Shown(panel, "root/LevelWinGift"), c.gift) << c.level;
        // Each case closes its panel, so the next one opens a new panel and starts again in the
        // opening phase.
        PanelTest::Press(panel, "root/CloseButton");
        rt.StepFrames(45);
    }
}

TEST_F(EndPanels, TheWinPanelsLoopingSoundStopsAndItsRewardIsPaidHoweverItCloses) {
    // Created before the panel, so that the panel's sound plays on the silent backend, where it
    // can be counted.
    ScopedSound sound;
    Player(3, 0);
    auto* panel = dynamic_cast<GameWinPanel*>(ui->ShowUI(GameWinPanel::Path, false, UIArgs{0, 1, 3, 40}));
    ASSERT_NE(panel, nullptr);
    rt.StepFrames(5);
    EXPECT_GE(sound.audio->PlayingEffectCount(), 1);
    // The panels cleared before the close was pressed (a scene switch).
    ui->Clear(0);
    rt.StepFrames(2);
    EXPECT_EQ(sound.audio->PlayingEffectCount(), 0);
    EXPECT_TRUE(panel->Closed());
    EXPECT_EQ(UserLogic::Inst()->User.Coins(), 40);
    EXPECT_EQ(UserLogic::Inst()->User.Stars(), 1);
}

TEST_F(EndPanels, ShortOrMistypedWinArgumentsReadAsZeroWithAnErrorLine) {
    struct Case {
        UIArgs args;
        int stars, level, coins;
    };
    // The second case leaves out level and coins, and both read as 0. The third passes the stars
    // as text, which is not converted: the stars read 0 while the values after them still arrive.
    const std::vector<Case> cases = {
        {UIArgs{10, 1, 7, 25}, 1, 7, 25},
        {UIArgs{10, 1}, 1, 0, 0},
        {UIArgs{10, std::string("1"), 7, 25}, 0, 7, 25},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // A new capture per case, so errors logged by one case don't count for the next.
        Engine::LogCapture log;
        Engine::GameObject* go = Engine::GameObject::Create("GameWinPanel");
        auto* panel = go->AddComponent<GameWinPanel>();
        panel->SetData(cases[i].args);
        EXPECT_EQ(panel->stars, cases[i].stars) << i;
        EXPECT_EQ(panel->level, cases[i].level) << i;
        EXPECT_EQ(panel->coins, cases[i].coins) << i;
        // Only the first case has complete arguments, so it must log no error and the others at
        // least one.
        EXPECT_EQ(log.Count(Engine::LogType::Error) > 0, i > 0) << i;
        Engine::GameObject::Destroy(go);
        rt.StepFrames(1);
    }
}

// ---------------------------------------------------------------- all-goals banner

TEST_F(EndPanels, TheGoalsBannerHoldsItsClipBetweenOneAndEightSeconds) {
    struct Case {
        float clip, held;
    };
    // The clip's length is held within 1 to 8 seconds: 0.5 becomes 1, 3 stays 3 and 10 becomes 8.
    // A length of 0 also gives 1, so the banner cannot vanish at once.
    for (const Case& c : {Case{0.5f, 1.f}, Case{0.f, 1.f}, Case{3.f, 3.f}, Case{8.f, 8.f}, Case{10.f, 8.f}}) {
        const std::string controller = R"({"name": "banner", "clips": [{"name": "open", "length": )" +
                                       std::to_string(c.clip) +
                                       R"(}], "states": [{"name": "open", "clip": "open"}]})";
        Engine::GameObject* go = Engine::GameObject::Create("banner");
        go->AddComponent<Engine::Animator>()->SetController(Engine::AnimatorController::FromText(controller));
        auto* panel = go->AddComponent<AllGoalCompletePanel>();
        EXPECT_FLOAT_EQ(panel->getDuration(), c.held) << c.clip;
        Engine::GameObject::Destroy(go);
    }
    // No animator at all: the least hold.
    AllGoalCompletePanel bare;
    EXPECT_FLOAT_EQ(bare.getDuration(), 1.f);
}

TEST_F(EndPanels, TheShippedBannerPlaysItsOpeningWhenShown) {
    auto* panel = dynamic_cast<AllGoalCompletePanel*>(ui->ShowUI(AllGoalCompletePanel::Path));
    ASSERT_NE(panel, nullptr);
    auto* animator = panel->GetComponent<Engine::Animator>();
    ASSERT_NE(animator, nullptr);
    // No frame is stepped before this check, so showing the panel must itself start the opening
    // state.
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo().IsName(AllGoalCompletePanel::OpenState));
    // Strictly between the limits, which shows that the shipped clip's own length is used and not
    // the least or the greatest hold.
    EXPECT_GT(panel->getDuration(), 1.f);
    EXPECT_LT(panel->getDuration(), 8.f);
}

// ---------------------------------------------------------------- fail panel

// A goal whose remaining counts the test sets by colour.
class LeftGoal : public Match3::ILevelGoal {
public:
    std::map<ItemColor, int> left;

    bool IsComplete() override { return false; }
    bool IsFailed() override { return false; }
    Match3::GoalControlEvent* GetControlEvent() override { return nullptr; }
    std::vector<Match3::TargetCounter*> GetCurrentCounters(Match3::SessionInfo*, bool) override { return {}; }
    std::vector<Match3::TargetCounter*> GetPreviewCounters(Match3::ILevelGoal*, const Match3::LevelDesign&,
                                                           Match3::LevelGoalInfo&, Match3::PreviewType) override {
        return {};
    }
    // Indexing the map adds a missing colour with 0, so a goal with an empty map reads as met.
    int GetCount(ItemColor color) override { return left[color]; }
    void ShowValue(Match3::TargetCounter*) override {}
    int GetAssess(Match3::Slot*) override { return 0; }
};

// Builds a goal's record with its target colours stored under count_0, count_1 and so on.
// Record(21, 2) gives a colour count of 2 with Red and Blue. At most three colours can be asked
// for, because the order array holds three.
Match3::LevelGoalInfo Record(int id, int colours = 0) {
    Match3::LevelGoalInfo info("Goal", id);
    info["targetColorCount"].Float = static_cast<float>(colours);
    const ItemColor order[] = {ItemColor::Red, ItemColor::Blue, ItemColor::Green};
    for (int j = 0; j < colours; ++j) info["count_" + std::to_string(j)].ItemColor = order[j];
    return info;
}

// The fail panel on a one-cell level, a player with coins and a backend whose answers the test gives.
class FailPanel : public EndPanels {
protected:
    // The base goes first, because it makes the UI manager. The rule loader has to be set before
    // NewSession builds a session.
    void SetUp() override {
        EndPanels::SetUp();
        Match3::RuleLoader::load = [] { return Engine::GameObject::Create("rule")->AddComponent<IdleRule>(); };
        // A null goal reads as id 0.
        SessionInfo::GoalId = [](Match3::ILevelGoal* goal) { return goal ? goal->goalInfo.goalId : 0; };
        Player(3, 2000);
        // Nothing is answered here. The bundle id and the callback are stored, and a test calls
        // the callback when the purchase should succeed, or leaves it uncalled to keep it pending.
        GameFailPanel::purchase = [this](int32_t bundle, std::function<void()> done) {
            requests.push_back(bundle);
            answers.push_back(std::move(done));
        };
        NewSession({});
    }
    // Puts back the singletons and static hooks. The purchase hook captures the fixture and the
    // coin offer hook a test's local counter, so neither may stay set after the test.
    void TearDown() override {
        Match3::LevelHelper::Inst()->oldContinuedWin = -1;
        SessionInfo::current.reset();
        SessionInfo::GoalId = nullptr;
        GameFailPanel::purchase = nullptr;
        GameFailPanel::showGetMoreCoin = nullptr;
        Match3::RuleLoader::load = nullptr;
        Match3::LevelHelper::Inst()->retryReliveCount = 0;
        EndPanels::TearDown();
    }
    void NewSession(std::vector<Match3::LevelGoalInfo> records) {
        // Resetting first destroys the old session before the new one is built. Assigning alone
        // would build the new one while the old one still exists.
        SessionInfo::current.reset();
        Match3::LevelDesign design;
        design.SetWidth(1);
        design.SetHeight(1);
        design.goals = std::move(records);
        SessionInfo::current = std::make_unique<SessionInfo>(design);
    }
    // The goal belongs to its game object, and the session keeps only a pointer to it. The id
    // should match a record given to NewSession when the goal has target colours, since the
    // colours come from there.
    LeftGoal* AddGoal(int id, std::map<ItemColor, int> left) {
        auto* goal = Engine::GameObject::Create("goal")->AddComponent<LeftGoal>();
        goal->goalInfo = Match3::LevelGoalInfo("Goal", id);
        goal->left = std::move(left);
        SessionInfo::current->goals.push_back(goal);
        return goal;
    }
    GameFailPanel* Open() {
        auto* panel = dynamic_cast<GameFailPanel*>(ui->ShowUI(GameFailPanel::Path));
        // Lets the opening play before a test presses anything. The result is null if the panel
        // could not be shown, so callers assert on it.
        rt.StepFrames(45);
        return panel;
    }
    // Wait means that the player hasn't decided yet, Use that moves were bought and UnUse that the
    // offer was declined.
    SessionInfo::SelectMoveBooster Answer() const { return SessionInfo::current->selectMoveBoosterResult; }

    TestSupport::ShippedTablesScope tables;
    std::vector<int32_t> requests;
    std::vector<std::function<void()>> answers;
};

TEST_F(FailPanel, EachPurchaseInALevelOffersTheNextBundleRow) {
    struct Case {
        int32_t bought, bundle, price;
        bool offered;
    };
    // Row 311 does not exist: the eleventh offer hides the button instead of selling nothing.
    for (const Case& c : {Case{0, 301, 900, true}, Case{1, 302, 1200, true}, Case{10, 0, 0, false}}) {
        Match3::LevelHelper::Inst()->retryReliveCount = c.bought;
        GameFailPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->boosterBundle, c.bundle) << c.bought;
        EXPECT_EQ(panel->price, c.price) << c.bought;
        EXPECT_EQ(PanelTest::Shown(panel, "bg/PlayButton"), c.offered) << c.bought;
        if (c.offered) {
            EXPECT_EQ(PanelTest::TextAt(panel, "bg/PlayButton/GameObject/TextNum"), std::to_string(c.price));
            ASSERT_TRUE(panel->itemImage->Sprite());
            EXPECT_NE(panel->itemImage->Sprite()->Name().find("goods_show_add_five"), std::string::npos);
        }
        // Called directly, because a hidden button cannot be pressed. Without an offer the handler
        // itself must send nothing.
        panel->buyAddMoves();
        EXPECT_EQ(requests.size(), c.offered ? 1u : 0u) << c.bought;
        requests.clear();
        answers.clear();
        panel->PressClose();
        rt.StepFrames(45);
    }
}

TEST_F(FailPanel, APurchaseIsSentChargedAndCountedOnceAndTheCloseWaitsForIt) {
    // The count lives in a singleton that this fixture doesn't reset, so the test compares with
    // the value before and not with 0.
    const int bought = DataManager::Inst()->ChangedDataInLevel().BuyLifeCount;
    GameFailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PanelTest::Press(panel, "bg/PlayButton"));
    PanelTest::Press(panel, "bg/PlayButton");
    ASSERT_EQ(requests, (std::vector<int32_t>{301}));
    // Declining while the purchase is on its way is not taken: both would answer the loss.
    PanelTest::Press(panel, "bg/CloseButton");
    EXPECT_EQ(Answer(), SessionInfo::SelectMoveBooster::Wait);
    // The same answer arrives twice. Charged once at 900, the 2000 coins become 1100, where a
    // double charge would leave 200.
    answers[0]();
    answers[0]();
    EXPECT_EQ(Answer(), SessionInfo::SelectMoveBooster::Use);
    EXPECT_EQ(UserLogic::Inst()->User.Coins(), 1100);
    EXPECT_EQ(DataManager::Inst()->ChangedDataInLevel().BuyLifeCount, bought + 1);
    // A close after the purchase must not turn the answer from Use into UnUse.
    PanelTest::Press(panel, "bg/CloseButton");
    EXPECT_EQ(Answer(), SessionInfo::SelectMoveBooster::Use);
}

TEST_F(FailPanel, WithAStreakInPlayTheFirstCloseWarnsAndTheSecondDeclines) {
    struct Case {
        int level, streak;
        bool warns;
    };
    // The streak counts from the gift's unlock level on; without one the first close declines.
    for (const Case& c : {Case{9, 3, true}, Case{9, 0, false}, Case{2, 3, false}}) {
        Player(c.level, 2000);
        MetaLogic::Inst()->Config.ConWinGiftUnlockLevel = 5;
        // The streak the level was entered with.
        Match3::LevelHelper::Inst()->oldContinuedWin = c.streak;
        // The three cases share one session, so the answer of the previous case has to be cleared.
        SessionInfo::current->selectMoveBoosterResult = SessionInfo::SelectMoveBooster::Wait;
        GameFailPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(PanelTest::Press(panel, "bg/CloseButton"));
        EXPECT_EQ(panel->StreakWarned(), c.warns) << c.level << " " << c.streak;
        EXPECT_EQ(PanelTest::Shown(panel, "bg/LevelWinGift"), c.warns) << c.level << " " << c.streak;
        if (c.warns) EXPECT_EQ(PanelTest::TextAt(panel, "bg/LevelWinGift/Bar/Text"), LevelWinGift::ProgressText(c.streak));
        EXPECT_EQ(PanelTest::Shown(panel, "bg/GoalTip"), !c.warns) << c.level << " " << c.streak;
        // A warning is not an answer: the session keeps waiting until the second close.
        EXPECT_EQ(Answer(), c.warns ? SessionInfo::SelectMoveBooster::Wait : SessionInfo::SelectMoveBooster::UnUse);
        PanelTest::Press(panel, "bg/CloseButton");
        EXPECT_EQ(Answer(), SessionInfo::SelectMoveBooster::UnUse) << c.level << " " << c.streak;
        rt.StepFrames(45);
    }
}

TEST_F(FailPanel, TheLossSilencesTheLevelMusicAndPlayingOnBringsItBack) {
    ScopedSound sound;
    // Music has to be playing before the panel opens, or the silence checked below would prove
    // nothing.
    SoundPlay::PlayMusic(GameFailPanel::LevelMusic);
    ASSERT_TRUE(sound.audio->IsMusicPlaying());
    GameFailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(sound.audio->IsMusicPlaying());
    ASSERT_TRUE(PanelTest::Press(panel, "bg/PlayButton"));
    ASSERT_EQ(answers.size(), 1u);
    // Sending the purchase is not enough. The music comes back only when the answer arrives.
    EXPECT_FALSE(sound.audio->IsMusicPlaying());
    answers[0]();
    ASSERT_TRUE(sound.audio->IsMusicPlaying());
    EXPECT_NE(sound.audio->MusicClip()->Name().find(GameFailPanel::LevelMusic), std::string::npos);
}

TEST_F(FailPanel, TooFewCoinsOpensTheGetMoreCoinsOfferAndKeepsThePanelWaiting) {
    int offers = 0;
    GameFailPanel::showGetMoreCoin = [&offers] { ++offers; };
    // Leaves 2000 - 1500 = 500 coins, less than the 900 the first bundle costs.
    UserLogic::Inst()->User.AddCoin(-1500);
    GameFailPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(PanelTest::Press(panel, "bg/PlayButton"));
    EXPECT_EQ(offers, 1);
    // The lack of coins is noticed before anything is sent, so the coins stay at 500 and the level
    // can still be continued or lost.
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(Answer(), SessionInfo::SelectMoveBooster::Wait);
    EXPECT_EQ(UserLogic::Inst()->User.Coins(), 500);
    EXPECT_NE(ui->GetUI(GameFailPanel::Path), nullptr);
    // Declining still works.
    ASSERT_TRUE(PanelTest::Press(panel, "bg/CloseButton"));
    EXPECT_EQ(Answer(), SessionInfo::SelectMoveBooster::UnUse);
}

TEST_F(FailPanel, TheGoalRowListsWhatIsLeftSpacedByItsLength) {
    using Left = std::map<ItemColor, int>;
    struct Goal {
        int id, colours;
        Left left;
    };
    struct Case {
        const char* what;
        std::vector<Goal> goals;
        std::vector<std::string> shown; // the counts of the row's items, in order
        float spacing;
    };
    const Left none;
    // A colour goal gives one item per colour that still has a count, and other goals use the
    // Unknown entry. Red 3 and Blue 0 plus a goal with 4 left thus list 3 and 4. The spacing is 30
    // for two items, 20 for three and 0 for one, four or none.
    const std::vector<Case> cases = {
        {"one goal", {{5, 0, {{ItemColor::Unknown, 8}}}}, {"8"}, 0},
        {"a colour target met is left out",
         {{21, 2, {{ItemColor::Red, 3}, {ItemColor::Blue, 0}}}, {5, 0, {{ItemColor::Unknown, 4}}}}, {"3", "4"}, 30},
        {"three", {{21, 2, {{ItemColor::Red, 2}, {ItemColor::Blue, 1}}}, {7, 0, {{ItemColor::Unknown, 6}}}},
         {"2", "1", "6"}, 20},
        {"four", {{21, 3, {{ItemColor::Red, 1}, {ItemColor::Blue, 1}, {ItemColor::Green, 1}}}, {5, 0, {{ItemColor::Unknown, 2}}}},
         {"1", "1", "1", "2"}, 0},
        {"everything met", {{5, 0, none}}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Match3::LevelGoalInfo> records;
        for (const Goal& g : c.goals) records.push_back(Record(g.id, g.colours));
        // The session comes before the goals, because AddGoal appends to the current one. Each
        // case thereby starts without the goals of the case before.
        NewSession(records);
        for (const Goal& g : c.goals) AddGoal(g.id, g.left);
        GameFailPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        Engine::Transform* row = panel->goalContainer.Get();
        ASSERT_NE(row, nullptr);
        std::vector<std::string> shown;
        // Children without a GoalItem are skipped, so only real entries are compared, in the order
        // in which they stand in the row.
        for (int i = 0; i < row->ChildCount(); ++i)
            if (auto* item = row->GetChild(i)->GetComponent<GoalItem>()) shown.push_back(item->targetNumberText->GetText());
        EXPECT_EQ(shown, c.shown);
        EXPECT_FLOAT_EQ(panel->goalHorizontalLayout->Spacing(), c.spacing);
        panel->PressClose();
        rt.StepFrames(45);
    }
}

TEST_F(FailPanel, AColourTargetTakesItsColourFromItsRecord) {
    // The goal object holds only counts by colour. Which colours to list, and in which order,
    // comes from count_0 and count_1 of the record, here Red and then Blue.
    NewSession({Record(21, 2)});
    AddGoal(21, {{ItemColor::Red, 2}, {ItemColor::Blue, 5}});
    const auto entries = GameFailPanel::GoalEntries(*SessionInfo::current);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].color, ItemColor::Red);
    EXPECT_EQ(entries[0].count, 2);
    EXPECT_EQ(entries[1].color, ItemColor::Blue);
    EXPECT_EQ(entries[1].count, 5);
}

// ---------------------------------------------------------------- layout

TEST_F(EndPanels, TheFiguresBesideThePanelsStepAsideOnATabletShapedScreen) {
    struct Case {
        const char* path;
        const char* figure;
    };
    const Case cases[] = {{GameWinPanel::Path, "People2"}, {GameFailPanel::Path, "bg/People"},
                          {GameQuitPanel::Path, "root/People"}};
    // This test uses the plain fixture, which has no session, so it sets up the loader and a
    // one-cell level itself and removes both at the end.
    Match3::RuleLoader::load = [] { return Engine::GameObject::Create("rule")->AddComponent<IdleRule>(); };
    Match3::LevelDesign design;
    design.SetWidth(1);
    design.SetHeight(1);
    SessionInfo::current = std::make_unique<SessionInfo>(design);
    Player(3, 0);
    for (const Case& c : cases) {
        // 1280 x 720 has a ratio of about 1.78 and keeps the figure. 1024 x 768 has about 1.33 and
        // hides it.
        for (auto [w, h, shown] : {std::tuple{1280.f, 720.f, true}, std::tuple{1024.f, 768.f, false}}) {
            // The init captures copy the values, since a structured binding cannot be captured by
            // name in C++17. The size has to be set before the panel is made.
            GameConfig::SetScreenSizeSource([w = w, h = h] { return Engine::Vector2{w, h}; });
            // A fresh object each time: the figure is placed when the panel is made.
            Engine::GameObject* go = Engine::InstantiateTemplate(c.path);
            ASSERT_NE(go, nullptr) << c.path;
            Engine::GameObject* figure = go->FindChild(c.figure);
            ASSERT_NE(figure, nullptr) << c.path;
            EXPECT_EQ(figure->ActiveSelf(), shown) << c.path << " " << w << "x" << h;
            Engine::GameObject::Destroy(go);
            rt.StepFrames(1);
        }
    }
    SessionInfo::current.reset();
    Match3::RuleLoader::load = nullptr;
}

// ---------------------------------------------------------------- pictures

TEST_F(EndPanels, TheWinPanelLooksAsCheckedIn) {
    // Level 3 lies below the unlock level 5, so the picture shows the coins and not the gift.
    MetaLogic::Inst()->Config.ConWinGiftUnlockLevel = 5;
    Player(3, 0);
    ASSERT_NE(ui->ShowUI(GameWinPanel::Path, false, UIArgs{1200, 1, 3, 25}), nullptr);
    // Well past the opening, so the picture is taken of a panel that has finished moving in.
    rt.StepFrames(90);
    PanelTest::ExpectGolden("level_ui", "win_panel");
}

TEST_F(FailPanel, LooksAsCheckedIn) {
    // The records and the goals added below use the same ids. The goal row in the picture then has
    // three items, with 3, 6 and 12 left.
    NewSession({Record(21, 2), Record(5)});
    AddGoal(21, {{ItemColor::Red, 3}, {ItemColor::Blue, 6}});
    AddGoal(5, {{ItemColor::Unknown, 12}});
    ASSERT_NE(Open(), nullptr);
    PanelTest::ExpectGolden("level_ui", "fail_panel");
}

TEST_F(EndPanels, TheQuitPanelLooksAsCheckedIn) {
    Player(3, 0);
    ASSERT_NE(ui->ShowUI(GameQuitPanel::Path), nullptr);
    rt.StepFrames(45);
    PanelTest::ExpectGolden("level_ui", "quit_panel");
}

} // namespace
