/*
 * Exercises the reward box, flying star, story and scene tools, first as seeded draws without any
 * scene and then on live panels stepped through the runtime. The draws use the global random
 * state, so seeding it twice with one number tells a test beforehand what a tool is about to draw.
 * Tests that need panels begin with MakeUIManager, then put user data, top bar or lobby tools in
 * place before calling the tool under test. The captured log serves as evidence too, for refusals,
 * pauses and story ends.
 */
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <set>
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/io/MemoryPreferenceStore.h"
#include "engine/io/PlayerPrefs.h"
#include "src/app/GameConfig.h"
#include "src/debug/DebugTools.h"
#include "src/debug/ShootScene.h"
#include "src/debug/StoryTest.h"
#include "src/debug/TestUI.h"
#include "src/debug/TestUIAnimation.h"
#include "src/debug/UIAnimTest.h"
#include "src/lobby/GiftBox.h"
#include "src/lobby/LobbyTestTools.h"
#include "src/lobby/TaskLogic.h"
#include "src/lobby/UIGrandRewardPanel.h"
#include "src/lobby/UILobby.h"
#include "src/lobby/story/DialogBo.h"
#include "src/lobby/story/StoryBo.h"
#include "src/lobby/story/StoryLogic.h"
#include "src/lobby/story/StoryMediator.h"
#include "src/storage/UserLogic.h"
#include "src/tables/DialogTables.h"
#include "src/ui/ContentFolderLoader.h"
#include "src/ui/SoundPlay.h"
#include "src/ui/TopBarManager.h"
#include "src/ui/TopBarType.h"
#include "src/ui/UIManager.h"
#include "support/PanelTestSupport.h"

// The reward, story and scene test tools.
namespace {

using Framework::Tables::TableDialog;

TEST(TestUIAnimationBox, EverySeedGivesTwoToEightRewardsLedByTheCoinWithoutARepeat) {
    std::set<size_t> sizes;
    for (uint64_t seed = 1; seed <= 1000; ++seed) {
        // Fixed seeds make the thousand draws repeatable, and the trace below names the seed of a
        // failing one.
        Engine::Random::InitState(seed);
        const RewardLogic::Rewards rewards = TestUIAnimation::DrawBoxRewards();
        SCOPED_TRACE(seed);
        ASSERT_GE(rewards.size(), 2);
        ASSERT_LE(rewards.size(), 8);
        sizes.insert(rewards.size());
        std::set<std::string> names;
        bool first = true;
        for (const auto& [name, amount] : rewards) {
            EXPECT_TRUE(names.insert(name).second) << name << " twice";
            // Order carries meaning: the first entry must be the coin with its fixed amount. Of
            // the others, a name beginning with "Buff" carries minutes and the rest carry a single
            // piece.
            if (first) {
                EXPECT_EQ(name, "Coin");
                EXPECT_EQ(amount, TestUIAnimation::BoxCoin);
            } else if (name.rfind("Buff", 0) == 0) {
                EXPECT_EQ(amount, TestUIAnimation::BoxBuffMinutes) << name;
            } else {
                EXPECT_NE(name, "Coin");
                EXPECT_EQ(amount, 1) << name;
            }
            first = false;
        }
    }
    // The sizes are already bounded to 2 through 8, which is seven values, so seven distinct sizes
    // mean that each one occurred.
    EXPECT_EQ(sizes.size(), 7u) << "every count from 2 to 8 is drawn";
    Engine::Random::InitState(42);
    const auto a = TestUIAnimation::DrawBoxRewards();
    Engine::Random::InitState(42);
    EXPECT_EQ(TestUIAnimation::DrawBoxRewards(), a) << "the draw follows the seed";
}

TEST(TestUIAnimationStars, CountsFromOneToNineAndEachStarsTimeline) {
    std::set<int> counts;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        Engine::Random::InitState(seed);
        counts.insert(TestUIAnimation::DrawStarCount());
    }
    // Comparing whole sets checks the limits and the coverage together: a 0 or a 10 fails, and so
    // does a count that is not drawn.
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
    struct Case {
        int index, count;
        float path;
        TestUIAnimation::StarTimes times;
    };
    // The rows fit start = 0.3 * index / count, trail 0.04 s after start, land one path time after
    // trail, and end 0.7 s after land. For index 2 of 3 with path 0.5: 0.3 * 2 / 3 = 0.2, then
    // 0.24, 0.74 and 1.44. The last row is rounded to four decimals, which the tolerance of 1e-3
    // absorbs.
    const Case cases[] = {
        {0, 1, 1.0f, {0.0f, 0.04f, 1.04f, 1.74f}},
        {2, 3, 0.5f, {0.2f, 0.24f, 0.74f, 1.44f}},
        {8, 9, 0.8f, {0.2667f, 0.3067f, 1.1067f, 1.8067f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.index) + "/" + std::to_string(c.count));
        const auto t = TestUIAnimation::StarTimeline(c.index, c.count, c.path);
        EXPECT_NEAR(t.start, c.times.start, 1e-3);
        EXPECT_NEAR(t.trail, c.times.trail, 1e-3);
        EXPECT_NEAR(t.land, c.times.land, 1e-3);
        EXPECT_NEAR(t.end, c.times.end, 1e-3);
    }
}

class TestToolsPanels : public ::testing::Test {
protected:
    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    Engine::LogCapture log;
};

TEST_F(TestToolsPanels, TheBoxAndTheStarsAreRefusedOutsideTheLobby) {
    // The manager exists but no star bar is shown. The next test passes the same transform and
    // succeeds, so the refusal here comes from the state of the screen and not from the argument.
    PanelTest::MakeUIManager(rt);
    EXPECT_FALSE(TestUIAnimation::ShowBoxItem());
    EXPECT_FALSE(TestUIAnimation::DoStarFly(UIManager::Inst()->transform()));
    EXPECT_TRUE(log.Contains("ShowBoxItem refused"));
    EXPECT_TRUE(log.Contains("DoStarFly refused"));
    // A refusal must also leave nothing behind, so neither object may have been created.
    EXPECT_EQ(Engine::GameObject::Find("GiftBox"), nullptr);
    EXPECT_EQ(Engine::GameObject::Find("LittleFlyingStar"), nullptr);
}

TEST_F(TestToolsPanels, OnTheHomeBarTheDrawnStarsFlyAndGoAndTheBoxShowsItsDraw) {
    UIManager* ui = PanelTest::MakeUIManager(rt);
    UserModel user;
    user.Star = 5;
    UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
    TopBarManager::Inst()->ShowTopBar(TopBarType::Star);
    rt.StepFrames(5);
    // Checked first, so that a bar that did not come up is reported here and not as a refused
    // tool.
    ASSERT_NE(TestUIAnimation::StarIcon(), nullptr);
    Engine::Transform* tips = ui->GetTipLayer();
    // Matches part of the name, so a copy whose name has something added still counts. Just the
    // direct children of the tip layer are looked at.
    auto count = [tips](const std::string& name) {
        int n = 0;
        for (int i = 0; i < tips->ChildCount(); ++i)
            if (tips->GetChild(i)->gameObject()->Name().find(name) != std::string::npos) ++n;
        return n;
    };
    // Seeding with 11 twice makes the number drawn here the one DoStarFly draws. This holds as
    // long as the star count is the tool's first use of the random state; an earlier draw would
    // shift the sequence.
    Engine::Random::InitState(11);
    const int stars = TestUIAnimation::DrawStarCount();
    Engine::Random::InitState(11);
    ASSERT_TRUE(TestUIAnimation::DoStarFly(ui->transform()));
    EXPECT_EQ(count("LittleFlyingStar"), stars);
    // At 60 frames a second this is 4 s, while the timelines checked above end by about 1.81 s.
    rt.StepFrames(60 * 4);
    EXPECT_EQ(count("LittleFlyingStar"), 0) << "every star is destroyed after its landing";

    // Same method as for the stars: the box must show as many items as the draw from seed 12
    // holds.
    Engine::Random::InitState(12);
    const size_t drawn = TestUIAnimation::DrawBoxRewards().size();
    Engine::Random::InitState(12);
    ASSERT_TRUE(TestUIAnimation::ShowBoxItem());
    ASSERT_EQ(count("GiftBox"), 1);
    GiftBox* box = nullptr;
    for (int i = 0; i < tips->ChildCount() && !box; ++i)
        box = tips->GetChild(i)->gameObject()->GetComponent<GiftBox>();
    ASSERT_NE(box, nullptr);
    rt.StepFrames(2);
    EXPECT_EQ(box->Items().size(), drawn);
    for (const auto& line : log.Lines())
        if (line.type == Engine::LogType::Error) ADD_FAILURE() << line.text;
}

TEST_F(TestToolsPanels, TheStoryTextPanelTypesEachSectionInItsColourThenDone) {
    UIManager* ui = PanelTest::MakeUIManager(rt);
    // The dialogs are built from the addresses of these rows. The vector gets its two elements at
    // once and never grows, so the addresses stay valid throughout the body.
    auto rows = std::make_shared<std::vector<TableDialog>>(2);
    (*rows)[0].Id = "d1";
    (*rows)[0].Content = "[[color:#FFD27A]]Lanterns[[color:end]] are lit.";
    (*rows)[1].Id = "d2";
    (*rows)[1].Content = "Plain";
    auto story = std::make_shared<StoryBo>("task1");
    for (const TableDialog& row : *rows) {
        DialogBo dialog(&row);
        dialog.Init();
        story->AddDialog(std::move(dialog));
    }
    story->Start();
    // A std::any is read back by exact type, so the panel has to ask for a shared_ptr to StoryBo.
    auto* panel = dynamic_cast<UIAnimTest*>(ui->ShowUI(UIAnimTest::Path, false, UIArgs{std::any(story)}));
    ASSERT_NE(panel, nullptr);
    rt.StepFrames(30);
    Engine::UI::Text* text = panel->guideText.Get();
    ASSERT_NE(text, nullptr);
    panel->startButton->OnClick().Invoke();
    // Stops as soon as the typing is done. The limit of 600 frames, 10 s, turns a stuck panel into
    // a failed assertion instead of an endless loop.
    for (int i = 0; i < 600 && !panel->Done(); ++i)
        rt.StepFrames(1);
    ASSERT_TRUE(panel->Done());
    // The shown text has the colour marks turned into rich text tags, while textBuilder holds the
    // same characters without any tags.
    EXPECT_EQ(text->GetText(), "<color=#FFD27A>Lanterns</color> are lit.---DONE");
    EXPECT_EQ(panel->textBuilder, "Lanterns are lit.---DONE");

    // The click has to clear Done. If it stayed true, the loop would step no frame and the text
    // would still be that of the first dialog.
    panel->nextButton->OnClick().Invoke();
    for (int i = 0; i < 600 && !panel->Done(); ++i)
        rt.StepFrames(1);
    EXPECT_EQ(text->GetText(), "Plain---DONE");
    // Past the last dialog: no dialog at all, so only the end mark, and nothing fails.
    panel->nextButton->OnClick().Invoke();
    for (int i = 0; i < 60 && !panel->Done(); ++i)
        rt.StepFrames(1);
    EXPECT_EQ(text->GetText(), "---DONE");
    EXPECT_EQ(story->DialogIndex(), 0) << "the panel plays a copy; the story keeps its place";
    for (const auto& line : log.Lines())
        if (line.type == Engine::LogType::Error) ADD_FAILURE() << line.text;
}

TEST_F(TestToolsPanels, AStoryStartsOnlyWhenNoneIsPlayingAndCountsItsEnd) {
    UIManager* ui = PanelTest::MakeUIManager(rt);
    UserLogic::Inst()->OnGameInit(Engine::Json{{"user", {{"level", 3}}},
                                               {"userExtend", {{"chapters", Engine::Json::array()}}},
                                               {"props", Engine::Json::array()},
                                               {"buffs", Engine::Json::array()}});
    StoryLogic::Inst()->Init();
    ASSERT_NE(StoryLogic::Inst()->GetStory(StoryTest::StoryId), nullptr);
    // The counter is static, so the test sets its own starting value. Starting turns 37 into 1,
    // and the 2 at the end shows that the count rises when the story ends and that the refused
    // second start did not add to it.
    StoryTest::taskNum = 37;
    ASSERT_TRUE(StoryTest::StartStory());
    rt.StepFrames(30);
    ASSERT_NE(ui->GetUI(StoryMediator::StoryPanel), nullptr);
    EXPECT_EQ(StoryTest::taskNum, 1) << "a count above 36 starts over";
    log.Clear();
    EXPECT_FALSE(StoryTest::StartStory());
    EXPECT_TRUE(log.Contains("StoryTest.StartStory refused"));
    ui->CloseUI(StoryMediator::StoryPanel, nullptr, true);
    rt.StepFrames(30);
    EXPECT_TRUE(log.Contains("task1 Done"));
    EXPECT_EQ(StoryTest::taskNum, 2);
}

// The lobby's role list button shows only in debug runs. With the test tools in place (as start-up
// puts them) it opens the grand reward panel with one bomb as a panel of its own, which covers and
// pauses the lobby; without them it falls back to a pop-up over the lobby.
TEST_F(TestToolsPanels, TheLobbysRoleListButtonOpensTheGrandRewardPanelThroughTheTestTool) {
    UIManager* ui = PanelTest::MakeUIManager(rt);
    UserModel user;
    user.Level = 4;
    UserLogic::Inst()->User = UserBo::From(user, UserExtendModel{}, PropsModel{});
    TaskLogic::Inst()->Init();
    // A static switch, turned off so that the tutorial stays out of the way, and turned on again
    // at the end.
    UILobby::OfferNpcTutorial = false;
    struct Case {
        const char* what;
        bool debug, tools;
        bool shown, pop;
    };
    // The debug switch alone decides whether the button shows: the first row has the tools but no
    // button. The tools decide how the reward panel opens, as a pop-up without them and as a full
    // panel with them.
    const Case cases[] = {
        {"a player's run", false, true, false, false},
        {"debug without the test tools", true, false, true, true},
        {"debug with the test tools", true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameConfig::Inst().DebugEnable = c.debug;
        // Cleared on each pass, since the first row installs the tools and the second must run
        // without them.
        LobbyTestTools::Reset();
        if (c.tools) DebugTools::InstallLobbyTools();
        // A fresh loader builds a fresh lobby, which reads the debug switch as it wakes.
        UIRes::SetLoader(std::make_unique<ContentFolderLoader>());
        auto* lobby = dynamic_cast<UILobby*>(ui->ShowUI(UILobby::Path));
        ASSERT_NE(lobby, nullptr);
        rt.StepFrames(60);
        Engine::GameObject* button = PanelTest::Child(lobby, "TopLeft/RoleListBtn");
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->ActiveSelf(), c.shown);
        if (c.shown) {
            // Earlier passes may have logged a pause, so the log is emptied to tie "UILobby
            // OnPause" to this press.
            log.Clear();
            ASSERT_TRUE(PanelTest::Press(lobby, "TopLeft/RoleListBtn"));
            rt.StepFrames(30);
            auto* panel = dynamic_cast<UIGrandRewardPanel*>(ui->GetUI(UIGrandRewardPanel::Path));
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->IsPop, c.pop);
            EXPECT_EQ(lobby->IsActive(), c.pop) << "only a pop-up leaves the lobby running";
            EXPECT_EQ(log.Contains("UILobby OnPause"), !c.pop);
            // Stops the test on an empty list, before the first item is read.
            ASSERT_EQ(panel->RewardItems().size(), 1u);
            EXPECT_EQ(panel->RewardItems()[0]->RewardType(), "Bomb");
            ui->CloseUI(panel, nullptr, true);
        }
        ui->CloseUI(lobby, nullptr, true);
        rt.StepFrames(45);
    }
    LobbyTestTools::Reset();
    UILobby::OfferNpcTutorial = true;
}

TEST_F(TestToolsPanels, TheTestPanelsButtonClosesIt) {
    UIManager* ui = PanelTest::MakeUIManager(rt);
    auto* panel = dynamic_cast<TestUI*>(ui->ShowUI(TestUI::Path));
    ASSERT_NE(panel, nullptr);
    rt.StepFrames(30);
    ASSERT_NE(panel->btn.Get(), nullptr);
    // The test makes no CloseUI call itself, so the panel can disappear only through its own
    // button.
    panel->btn->OnClick().Invoke();
    rt.StepFrames(45);
    EXPECT_EQ(ui->GetUI(TestUI::Path), nullptr);
}

TEST_F(TestToolsPanels, TheTestSceneSaysSoAndPlaysItsMusic) {
    // The memory store goes in before SoundPlay is initialised, so that anything read from the
    // preferences then comes from an empty store. The end undoes this in reverse order: sound
    // first, then the previous store.
    auto prefs = Engine::PlayerPrefs::SetStore(std::make_unique<Engine::MemoryPreferenceStore>());
    SoundPlay::internal_Reset();
    Engine::AudioManager* audio = Engine::AudioManager::Instance();
    audio->UseBackend(std::make_unique<Engine::NullAudioBackend>(Engine::AudioManager::kEffectVoices + 1));
    SoundPlay::Init();
    Engine::GameObject* go = Engine::GameObject::Create("ShootScene");
    go->AddComponent<ShootScene>();
    rt.StepFrames(1);
    EXPECT_TRUE(log.Contains(ShootScene::EnterText));
    // The clip is dereferenced next, so the test stops here if no music plays.
    ASSERT_TRUE(audio->IsMusicPlaying());
    EXPECT_NE(audio->MusicClip()->Name().find(ShootScene::Music), std::string::npos);
    SoundPlay::internal_Reset();
    Engine::PlayerPrefs::SetStore(std::move(prefs));
}

} // namespace
