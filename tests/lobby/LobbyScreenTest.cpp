#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "PanelFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "src/app/ActionBus.h"
#include "src/app/DateTimeUtil.h"
#include "src/lobby/GrandTaskBar.h"
#include "src/lobby/LobbyTutorial.h"
#include "src/lobby/NpcItem.h"
#include "src/lobby/TaskLogic.h"
#include "src/lobby/UIChapterButton.h"
#include "src/lobby/UILobby.h"
#include "src/storage/MetaLogic.h"
#include "src/storage/TimeLogic.h"
#include "src/storage/UserLogic.h"
#include "src/ui/UIManager.h"

namespace {

// The shipped lobby over the shipped tables, the player's chapters rebuilt (chapter 1 current), with
// what the action bus carries written down as "Name:value".
class LobbyScreen : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        TaskLogic::Inst()->Init();
        ActionBus::Inst()->Bind(this, &LobbyScreen::Hear);
        // The first character's overlay would cover the flows these tests follow; its own test asks
        // for it.
        UILobby::OfferNpcTutorial = false;
    }
    void TearDown() override {
        UILobby::OfferNpcTutorial = true;
        ActionBus::Inst()->Unbind(this, &LobbyScreen::Hear);
        PanelFixture::TearDown();
    }
    void Hear(const ActionPayloadVo& a) {
        const int* v = std::any_cast<int>(&a.Data);
        bus.push_back(a.Name + (v ? ":" + std::to_string(*v) : ""));
    }
    void SetStars(int stars) { UserLogic::Inst()->User.Stars(stars); }
    bool MaskOn() const {
        auto* mask = ui->ClickMask.Get();
        return mask && mask->gameObject()->ActiveSelf();
    }
    UILobby* OpenLobby() {
        auto* lobby = Show<UILobby>(UILobby::Path);
        if (lobby) lobby->EnterScene();
        return lobby;
    }
    std::vector<std::string> bus;
};

// Each resume blocks the clicks, waits half a second, replays what the last level handed over (once:
// the values are reset before their replay) and frees the clicks.
TEST_F(LobbyScreen, EachResumeReplaysTheLastLevelOnceThenFreesTheClicks) {
    struct Case {
        const char* what;
        int level, coins, stars;
        std::vector<std::string> sent;
        bool flight;
    };
    const Case cases[] = {
        {"nothing to replay", 4, 0, 0, {}, false},
        {"level 2 sends the counters' deltas only", 2, 30, 3, {"UpdateCoin:30", "UpdateStar:1"}, false},
        // Elsewhere the star and the coins fly to the counters, which hear of them as they land.
        {"coins at level 5", 5, 40, 2, {"UpdateCoin:40", "UpdateStar:1"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetPlayerLevel(c.level);
        UserStateVo& state = UserLogic::Inst()->State;
        state.LevelCoinAmount = c.coins;
        state.LevelStarAmount = c.stars;
        bus.clear();
        // Showing the lobby resumes it.
        UILobby* lobby = OpenLobby();
        ASSERT_NE(lobby, nullptr);
        EXPECT_TRUE(MaskOn());
        // Without a flight the deltas go out as the replay is built; a flight sends them as it lands.
        EXPECT_EQ(bus, c.flight ? std::vector<std::string>{} : c.sent);
        Seconds(0.4);
        EXPECT_TRUE(MaskOn()) << "the replay waits half a second";
        if (c.flight) {
            // The lobby waits for the flight before it frees the clicks.
            for (int i = 0; i < 600 && MaskOn(); ++i)
                rt.StepFrames(1);
            std::sort(bus.begin(), bus.end());
        } else {
            Seconds(0.2);
        }
        EXPECT_FALSE(MaskOn());
        EXPECT_EQ(bus, c.sent);
        EXPECT_EQ(state.LevelCoinAmount, 0);
        EXPECT_EQ(state.LevelStarAmount, 0);
        // A second resume has nothing left to replay.
        bus.clear();
        lobby->OnResume();
        Seconds(0.6);
        EXPECT_TRUE(bus.empty());
        EXPECT_FALSE(MaskOn());
        ui->CloseUI(lobby, nullptr, true);
        Settle();
    }
}

// A new booster is announced once; its panel (of a later screen) not opening lets the checks go on.
TEST_F(LobbyScreen, ANewBoosterIsAnnouncedOnceAndAPanelThatDoesNotOpenLetsTheChecksGoOn) {
    Engine::LogCapture log;
    UILobby* lobby = OpenLobby();
    UserLogic::Inst()->State.NewInnerPropId = 201;
    lobby->OnResume();
    Seconds(0.6);
    EXPECT_EQ(UserLogic::Inst()->State.NewInnerPropId, -1);
    EXPECT_FALSE(MaskOn());
    if (!Open(UILobby::NewPropPanelPath)) EXPECT_TRUE(log.Contains("the lobby goes on"));
}

// A lobby closed during its replay (a level started at once) leaves the clicks free.
TEST_F(LobbyScreen, ALobbyClosedMidReplayFreesTheClicks) {
    UILobby* lobby = OpenLobby();
    Seconds(0.2);
    ASSERT_TRUE(MaskOn());
    ui->CloseUI(lobby, nullptr, true);
    EXPECT_FALSE(MaskOn());
    Seconds(0.6);
    EXPECT_FALSE(MaskOn());
}

// The bar's replay with no records to replay must not leave the screen blocked.
TEST_F(LobbyScreen, TheBarsReplayWithoutRecordsFreesTheClicks) {
    UILobby* lobby = OpenLobby();
    Settle();
    GrandTaskBar* bar = lobby->_grandTaskBar.Get();
    ASSERT_NE(bar, nullptr);
    bar->PlayAnim();
    EXPECT_FALSE(MaskOn());
    EXPECT_FALSE(bar->Replaying());
    EXPECT_TRUE(bar->LastRewards().empty());
}

TEST_F(LobbyScreen, TheCharactersShowTheCurrentChaptersTasksOnTheNpcsTheyName) {
    UILobby* lobby = OpenLobby();
    Settle();
    for (const char* name : {"baba", "xiaomei", "tilda", "fenwick", "juniper"})
        EXPECT_NE(lobby->Npc(name), nullptr) << name;
    NpcItem* baba = lobby->Npc("baba");
    NpcItem* xiaomei = lobby->Npc("xiaomei");
    ASSERT_NE(baba, nullptr);
    ASSERT_NE(xiaomei, nullptr);
    ASSERT_NE(baba->Task(), nullptr);
    EXPECT_EQ(baba->Task()->Meta->Id, 1);
    ASSERT_NE(xiaomei->Task(), nullptr);
    EXPECT_EQ(xiaomei->Task()->Meta->Id, 2);
    EXPECT_TRUE(PanelTest::Shown(lobby, "bg/baba/Bubble"));
    EXPECT_EQ(lobby->Npc("tilda")->Task(), nullptr);
    EXPECT_FALSE(PanelTest::Shown(lobby, "bg/tilda/Bubble"));
}

// A tap opens the task panel, which closes by itself after 3 s; the one-shot listener runs on the first
// accepted tap only.
TEST_F(LobbyScreen, ATapOpensTheTaskPanelThatClosesAfterThreeSeconds) {
    UILobby* lobby = OpenLobby();
    Settle();
    NpcItem* baba = lobby->Npc("baba");
    int heard = 0;
    baba->AddClickListener([&] { ++heard; });
    baba->OnTap();
    Seconds(0.1);
    EXPECT_TRUE(PanelTest::Shown(lobby, "bg/baba/TaskPanel"));
    EXPECT_EQ(PanelTest::TextAt(lobby, "bg/baba/TaskPanel/StarBtn/Num"), "1");
    EXPECT_FALSE(PanelTest::Shown(lobby, "bg/baba/Bubble"));
    Seconds(2.7);
    EXPECT_TRUE(PanelTest::Shown(lobby, "bg/baba/TaskPanel"));
    Seconds(0.5);
    EXPECT_FALSE(PanelTest::Shown(lobby, "bg/baba/TaskPanel"));
    EXPECT_TRUE(PanelTest::Shown(lobby, "bg/baba/Bubble"));
    baba->OnTap();
    EXPECT_EQ(heard, 1);
}

// Paying: the stars leave one by one, each counting the top bar down, then the task starts; too few
// stars ask for the missing ones and pay nothing; taps while the paid task runs do nothing.
struct PayCase {
    const char* what;
    int cost, stars;
    bool pays;
    int countedDown;
};

class LobbyPayment : public LobbyScreen, public ::testing::WithParamInterface<PayCase> {};

TEST_P(LobbyPayment, FliesItsStarsAndAPlayingCharacterIgnoresTaps) {
    const PayCase& c = GetParam();
    UILobby* lobby = OpenLobby();
    Settle();
    Framework::Tables::TableTask row = *TaskLogic::Inst()->GetCurrentChapter()->GetTask(1)->Meta;
    row.Cost = c.cost;
    TaskBo task(&row);
    NpcItem* baba = lobby->Npc("baba");
    baba->RenderTask(&task);
    SetStars(c.stars);
    bus.clear();
    baba->OnTap();
    baba->StartTask();
    EXPECT_EQ(baba->StartTasking(), c.pays);
    EXPECT_EQ(MaskOn(), c.pays);
    // Everything leaves within 0.3 s; the flights land within a second more.
    Seconds(0.12);
    if (c.cost == 0) EXPECT_TRUE(baba->Playing()) << "no star to fly: it starts after 0.1 s";
    Seconds(2.0);
    // The task has started: its story plays, or has played and completed it.
    const bool done = TaskLogic::Inst()->GetCurrentChapter()->GetTask(1)->IsDone();
    EXPECT_EQ(baba->Playing() || done, c.pays);
    EXPECT_FALSE(MaskOn());
    EXPECT_EQ(static_cast<int>(std::count(bus.begin(), bus.end(), "UpdateStar:-1")), c.countedDown);
    if (!c.pays) return;
    // A second press or tap while the task runs starts no second payment.
    bus.clear();
    baba->OnTap();
    baba->StartTask();
    Seconds(1.0);
    EXPECT_TRUE(bus.empty());
    EXPECT_FALSE(baba->OpeningPanel());
}

INSTANTIATE_TEST_SUITE_P(Costs, LobbyPayment,
                         ::testing::Values(PayCase{"free", 0, 0, true, 0},
                                           PayCase{"three_of_five", 3, 5, true, 3},
                                           PayCase{"five_with_three", 5, 3, false, 0}),
                         [](const auto& info) { return std::string(info.param.what); });

// "TaskCompleted": the character plays its finish, tutorial step 3 is done, the next task shows.
TEST_F(LobbyScreen, ACompletedTaskPlaysTheFinishCompletesTheTutorialStepAndRefreshesTheTasks) {
    UILobby* lobby = OpenLobby();
    Settle();
    NpcItem* baba = lobby->Npc("baba");
    ChapterBo* chapter = TaskLogic::Inst()->GetCurrentChapter();
    TaskBo* first = chapter->GetTask(1);
    chapter->CompleteTask(*first);
    const TaskBo* sent = first;
    lobby->ProcessAction(ActionPayloadVo::Create("TaskCompleted", sent));
    EXPECT_TRUE(baba->TaskFinishing());
    EXPECT_TRUE(LobbyTutorial::IsCompleted(LobbyTutorial::StepTask2));
    Seconds(1.5);
    EXPECT_FALSE(baba->TaskFinishing());
    EXPECT_FALSE(PanelTest::Shown(lobby, "bg/baba/CheckItem"));
    // Baba has nothing more in the chapter's first group while xiaomei's task is open.
    EXPECT_EQ(baba->Task(), nullptr);
    EXPECT_FALSE(PanelTest::Shown(lobby, "bg/baba/Bubble"));
    const int percent = UIChapterButton::Percent(chapter->Progress());
    EXPECT_EQ(PanelTest::TextAt(lobby, "ChapterButton/ProgressBar/Text"), std::to_string(percent) + "%");
}

TEST_F(LobbyScreen, OtherActionsShowTheBuffOrResetTheChapterProgressAndUnknownOnesAreIgnored) {
    UILobby* lobby = OpenLobby();
    Settle();
    lobby->ProcessAction(ActionPayloadVo::Create("SomethingElse"));
    EXPECT_FALSE(lobby->startBtn->HasBuffReward());
    lobby->ProcessAction(ActionPayloadVo::Create("CollectBuffReward"));
    EXPECT_TRUE(lobby->startBtn->HasBuffReward());
    EXPECT_TRUE(PanelTest::Shown(lobby, "StartButton/root/BuffReward"));
    lobby->ProcessAction(ActionPayloadVo::Create("UnlockNewChapter"));
    EXPECT_EQ(PanelTest::TextAt(lobby, "ChapterButton/ProgressBar/Text"), "0%");
    EXPECT_TRUE(PanelTest::Shown(lobby, "ChapterButton/IconBtnProgress"));
    EXPECT_FALSE(PanelTest::Shown(lobby, "ChapterButton/IconBtnUnlock"));
}

TEST(ChapterButtonPercent, IsTruncatedNotRounded) {
    struct Case {
        float progress;
        int percent;
    };
    const Case cases[] = {{0.0f, 0}, {2.0f / 3.0f, 66}, {7.0f / 10.0f, 70}, {0.999f, 99}, {1.0f, 100}};
    for (const Case& c : cases)
        EXPECT_EQ(UIChapterButton::Percent(c.progress), c.percent) << c.progress;
}

TEST(GrandTaskBarText, TheRewardAmountReadsAsItsKindAsks) {
    struct Case {
        const char* type;
        int amount;
        const char* text;
    };
    const Case cases[] = {
        {"BuffLife", 30, "30分钟"}, {"Hammer", 2, "X2"}, {"Coin", 100, "100"}, {"ChestWood", 1, ""}};
    for (const Case& c : cases)
        EXPECT_EQ(GrandTaskBar::AmountText(c.type, c.amount), c.text) << c.type;
}

// The countdown counts on the server's clock: a device clock a day off changes nothing.
TEST_F(LobbyScreen, TheGrandTasksTimeLeftCountsOnTheServersClock) {
    namespace DT = Tavrin::Scripts::Common;
    const int64_t deviceNow =
        static_cast<int64_t>((DateTime::UtcNow() - DT::DateTimeUtil::UnixEpoch).TotalSeconds());
    const int64_t serverNow = deviceNow - 24 * 3600;
    TimeLogic::Inst()->OnLogin(serverNow);
    GrandTaskBo task(nullptr, GrandTaskModel{});
    task.EndTime = DT::DateTimeUtil::UnixSecondsToDateTime(serverNow + 3600);
    const double left = GrandTaskBar::TimeLeft(task).TotalSeconds();
    EXPECT_GT(left, 3500);
    EXPECT_LE(left, 3600);
}

} // namespace

namespace {

// The first character's tutorial is offered once per lobby, and never once tutorial step 3 is done.
TEST_F(LobbyScreen, TheCharacterTutorialIsOfferedOncePerLobbyAndNotAfterItsStep) {
    UILobby::OfferNpcTutorial = true;
    UserLogic::Inst()->User.CompleteTutorialStep(LobbyTutorial::StepTask2);
    UILobby* lobby = OpenLobby();
    Seconds(0.7);
    EXPECT_EQ(lobby->_state.count(UILobby::NpcTutorialKey), 0u) << "step 3 is done";
    // A player whose step is open is offered it on the next resume, and only then.
    SetPlayerLevel(1);
    Engine::LogCapture log;
    lobby->OnResume();
    Seconds(0.7);
    EXPECT_EQ(lobby->_state.count(UILobby::NpcTutorialKey), 1u);
    EXPECT_TRUE(log.Contains(UILobby::TutorialPanelPath));
    Engine::LogCapture again;
    lobby->OnResume();
    Seconds(0.7);
    EXPECT_FALSE(again.Contains(UILobby::TutorialPanelPath)) << "offered twice";
}

} // namespace
#include "engine/templates/Instantiate.h"

#include "src/lobby/GrandTaskLogic.h"
#include "src/lobby/GrandTaskTarget.h"

namespace {

// The bar replays the last level's step records: one fill when no step was reached; a reached step
// pays out and the next record starts from an empty bar; the panel's map sums steps of one reward
// name, both having been paid. Each step is switched and refilled by the events of the reward item's
// own animation, so nothing is warned.
TEST_F(LobbyScreen, TheBarReplaysTheLevelsStepRecordsAndSumsTheRewardsReached) {
    struct Case {
        const char* what;
        int startCount, added;
        std::map<std::string, int> rewards;
        const char* textAfter;
        int task = 1;
        // Whether the bar switches to a following step's reward.
        bool switches = true;
    };
    const Case cases[] = {
        {"no step reached", 5, 3, {}, "8/20", 1, false},
        {"one step", 15, 10, {{"Coin", 100}}, "5/30"},
        {"six steps, two of coins",
         19,
         300,
         {{"Coin", 400}, {"Rocket", 1}, {"ChestWood", 1}, {"BuffLife", 30}, {"Bomb", 1}},
         "39/100"},
        // The chain's last step has no step to follow: its reward is shown all the same.
        {"the last step reached", 190, 15, {{"ChestGold", 1}}, "200/200", 10, false},
    };
    MetaLogic::Inst()->Config.GrandTaskUnlockLevel = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GrandTaskModel model;
        model.TaskId = c.task;
        model.TargetCount = c.startCount;
        GrandTaskLogic::Inst()->UpdateGrandTask(model);
        GrandTaskLogic::Inst()->Unlock();
        GrandTaskLogic::Inst()->AddTargetCount(0, c.added);
        UILobby* lobby = OpenLobby();
        Settle();
        GrandTaskBar* bar = lobby->_grandTaskBar.Get();
        ASSERT_TRUE(bar && bar->gameObject()->ActiveInHierarchy());
        Engine::LogCapture log;
        bar->PlayAnim();
        EXPECT_TRUE(MaskOn());
        EXPECT_TRUE(bar->Replaying());
        Seconds(12);
        EXPECT_FALSE(bar->Replaying());
        EXPECT_FALSE(MaskOn());
        EXPECT_EQ(bar->LastRewards(), c.rewards);
        EXPECT_EQ(PanelTest::TextAt(lobby, "GrandTaskBar/ProgressText"), c.textAfter);
        EXPECT_FALSE(log.Contains("ended without its events") || log.Contains("no reward animation"));
        EXPECT_EQ(log.Contains("OnAnimateEvent|switch_item"), c.switches);
        ui->CloseUI(lobby, nullptr, true);
        Settle();
    }
}

// A reward animation that plays its length without raising its events (or a reward item without
// one) must not hold the replay and the click mask: each step goes on by itself, warned.
TEST_F(LobbyScreen, TheBarReplayGoesOnWhenTheRewardAnimationRaisesNoEvents) {
    MetaLogic::Inst()->Config.GrandTaskUnlockLevel = 1;
    for (bool removeAnimation : {false, true}) {
        SCOPED_TRACE(removeAnimation ? "no animation" : "no events");
        GrandTaskModel model;
        model.TaskId = 1;
        model.TargetCount = 15;
        GrandTaskLogic::Inst()->UpdateGrandTask(model);
        GrandTaskLogic::Inst()->Unlock();
        GrandTaskLogic::Inst()->AddTargetCount(0, 10);
        UILobby* lobby = OpenLobby();
        Settle();
        GrandTaskBar* bar = lobby->_grandTaskBar.Get();
        ASSERT_TRUE(bar);
        Engine::GameObject* reward = bar->gameObject()->FindChild("Reward");
        ASSERT_NE(reward, nullptr);
        auto* animator = reward->GetComponent<Engine::Animator>();
        ASSERT_NE(animator, nullptr);
        // The wrapper keeps the clips it read when it started: the first controller stays alive.
        const std::shared_ptr<const Engine::AnimatorController> authored = animator->ControllerAsset();
        if (removeAnimation) {
            Engine::Object::DestroyImmediate(reward->GetComponent<Tavrin::Scripts::Animation::AnimatorPlus>());
        } else {
            auto silent = std::make_shared<Engine::AnimatorController>(*animator->Controller());
            for (auto& clip : silent->clips) clip.events.clear();
            animator->SetController(silent);
        }
        Engine::LogCapture log;
        bar->PlayAnim();
        Seconds(8);
        EXPECT_FALSE(bar->Replaying());
        EXPECT_FALSE(MaskOn());
        EXPECT_EQ(bar->LastRewards(), (std::map<std::string, int>{{"Coin", 100}}));
        EXPECT_TRUE(log.Contains(removeAnimation ? "no reward animation" : "ended without its events"));
        ui->CloseUI(lobby, nullptr, true);
        Settle();
    }
}

} // namespace

namespace {

// Pictures: baba's task panel open over the lobby, and the grand-task bar half-way through filling
// toward its first step.
TEST_F(LobbyScreen, PicturesOfAnOpenTaskPanelAndTheBarMidReplay) {
    MetaLogic::Inst()->Config.GrandTaskUnlockLevel = 1;
    GrandTaskModel model;
    model.TaskId = 1;
    model.TargetCount = 4;
    GrandTaskLogic::Inst()->UpdateGrandTask(model);
    GrandTaskLogic::Inst()->Unlock();
    GrandTaskLogic::Inst()->AddTargetCount(0, 20);
    UILobby* lobby = OpenLobby();
    Settle();
    lobby->Npc("baba")->OnTap();
    Seconds(0.5);
    PanelTest::ExpectGolden("lobby", "home_task_panel");
    Seconds(3.5);
    lobby->_grandTaskBar->PlayAnim();
    Seconds(0.45);
    PanelTest::ExpectGolden("lobby", "home_bar_replay");
}

} // namespace

namespace {

// After the replay's wait and the target flight: collected targets start the bar's replay, a new
// booster is announced once, and at exactly the unlock level a locked grand task is unlocked and its
// bar shown; a player past that level keeps it locked.
// How long the shipped target flight lasts.
float TargetFlightSeconds() {
    Engine::GameObject* go = Engine::InstantiateTemplate(GrandTaskTarget::Path);
    const float seconds = go && go->GetComponent<GrandTaskTarget>() ? go->GetComponent<GrandTaskTarget>()->Duration() : 0;
    if (go) Engine::Object::Destroy(go);
    return seconds;
}

TEST_F(LobbyScreen, TargetsReplayOnTheBarAndTheGrandTaskUnlocksOnlyAtItsLevel) {
    struct Case {
        const char* what;
        int level;
        bool unlocked;
    };
    for (const Case& c : {Case{"at the unlock level", 3, true}, Case{"past it", 4, false}}) {
        SCOPED_TRACE(c.what);
        SetPlayerLevel(c.level);
        MetaLogic::Inst()->Config.GrandTaskUnlockLevel = 3;
        GrandTaskModel model;
        model.TaskId = 1;
        GrandTaskLogic::Inst()->UpdateGrandTask(model);
        // The level counted 7 targets; the task is locked again for the activation to find.
        GrandTaskLogic::Inst()->Unlock();
        GrandTaskLogic::Inst()->AddTargetCount(0, 7);
        GrandTaskLogic::Inst()->CurrentGrandTask()->IsLocked = true;
        UserStateVo& state = UserLogic::Inst()->State;
        state.GrandTaskTargetCount = 7;
        state.NewInnerPropId = 201;
        UILobby* lobby = OpenLobby();
        EXPECT_EQ(state.GrandTaskTargetCount, 0);
        Seconds(0.55 + TargetFlightSeconds());
        EXPECT_TRUE(lobby->_grandTaskBar->Replaying()) << "the targets replay on the bar";
        EXPECT_EQ(state.NewInnerPropId, -1);
        EXPECT_EQ(!GrandTaskLogic::Inst()->CurrentGrandTask()->IsLocked, c.unlocked);
        EXPECT_TRUE(lobby->_grandTaskBar->gameObject()->ActiveSelf());
        Seconds(2);
        EXPECT_FALSE(MaskOn());
        ui->CloseUI(lobby, nullptr, true);
        Settle();
    }
}

// The chapter button opens what the current chapter's status asks for: the chapter list, the reward
// panel of a completed chapter, and the next chapter's unlock for a rewarded one.
TEST_F(LobbyScreen, TheChapterButtonOpensWhatTheChaptersStatusAsksFor) {
    struct Case {
        const char* what;
        ChapterStatusEnum status;
        const char* opens;
    };
    const Case cases[] = {
        {"started", ChapterStatusEnum::Started, UIChapterButton::ChapterPanelPath},
        {"completed", ChapterStatusEnum::Completed, UIChapterButton::ChapterRewardPanelPath},
        {"rewarded", ChapterStatusEnum::Rewarded, UIChapterButton::ChapterUnlockPath},
    };
    UILobby* lobby = OpenLobby();
    Settle();
    UIChapterButton* button = lobby->_chapterButton.Get();
    ASSERT_NE(button, nullptr);
    TaskLogic& logic = *TaskLogic::Inst();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChapterBo* chapter = logic.GetCurrentChapter();
        ASSERT_NE(chapter, nullptr);
        ASSERT_TRUE(logic.HasNewChapter());
        const ChapterStatusEnum before = chapter->Status;
        chapter->Status = c.status;
        Engine::LogCapture log;
        button->OnClickChapter();
        for (const char* path : {UIChapterButton::ChapterPanelPath, UIChapterButton::ChapterRewardPanelPath,
                                 UIChapterButton::ChapterUnlockPath})
            EXPECT_EQ(log.Contains(path) || Open(path), std::string(path) == c.opens) << path;
        if (BaseUI* shown = ui->GetUI(c.opens)) ui->CloseUI(shown, nullptr, true);
        Settle();
        chapter->Status = before;
    }
}

} // namespace
