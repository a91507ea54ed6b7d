/*
 * Tests the screens around a board in play: the level menu with its two bars, the settings
 * fold-out, the quit request, and the LevelStart object that joins them to the rule. A UI manager
 * builds the screens from their templates, while the session below has an idle rule, so each test
 * sets the playing mode and fires the events itself. Frames are stepped by hand, which matters
 * because the menu binds its parts only after a short wait. Loader, seams, scene hook and screen
 * size are global, and the fixtures put them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "IdleRule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "src/app/EventManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "src/board/Project.h"
#include "src/boosters/bonus/BombsBonus.h"
#include "src/boosters/goals/CollectionFlight.h"
#include "src/rules/RuleSeams.h"
#include "src/board/design/LevelDesign.h"
#include "src/level_ui/GameSettingView.h"
#include "src/level_ui/LevelScreens.h"
#include "src/level_ui/LevelStart.h"
#include "src/level_ui/UIGameLevel.h"
#include "src/level_ui/UILevelMenu.h"
#include "src/level_ui/hud/LevelTop.h"
#include "src/rules/LevelHelper.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/SessionAssistant.h"
#include "src/rules/SessionInfo.h"
#include "src/ui/BackEventManager.h"
#include "src/ui/SoundPlay.h"
#include "support/PanelTestSupport.h"
#include "tests/level_ui/hud/FakeGoal.h"

namespace {

using Match3::PlayingMode;
using Match3::SessionInfo;

// The menu's back key and the settings' home button both lead to this one panel, so the tests look
// it up by path.
constexpr const char* kQuitPanel = "Prefab/PlayUI/Panel/GameQuitPanel";

// Error lines logged while an object of this type lives.
class ErrorLines {
public:
    // The listener captures this, so the object must stay where it was made. The destructor
    // removes the listener by its id, before lines is destroyed.
    ErrorLines() {
        m_id = Engine::Log::AddListener([this](Engine::LogType type, const std::string& text) {
            if (type == Engine::LogType::Error) lines.push_back(text);
        });
    }
    ~ErrorLines() { Engine::Log::RemoveListener(m_id); }
    std::vector<std::string> lines;

private:
    int m_id = 0;
};

// The ratio is height over width. The tablet's 768 / 1024 = 0.75 is above 0.65 and gives 0.8,
// while 800 / 1280 = 0.625 keeps 1. The limit itself still counts as wide, and a window of 0 by 0,
// which has no ratio, keeps 1 too.
TEST(UILevelMenuScale, TheBarsShrinkOnScreensTallerThanSixtyFiveHundredthsOfTheirWidth) {
    struct Case {
        const char* name;
        int width, height;
        float scale;
    } cases[] = {
        {"4:3 tablet", 1024, 768, 0.8f},
        {"16:9 landscape", 1280, 720, 1.0f},
        {"16:10 laptop (0.625)", 1280, 800, 1.0f},
        {"exactly 0.65 stays", 1000, 650, 1.0f},
        {"portrait phone", 720, 1280, 0.8f},
        {"no window area", 0, 0, 1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(UILevelMenu::BarScale(c.width, c.height), c.scale) << c.name;
}

// CanToggle depends on nothing but its two arguments, so the table runs without a runtime or a
// session. Wait with an empty queue is the single row that toggles.
TEST(GameSettingViewGuard, TheFoldOutTogglesOnlyWhileTheBoardWaitsWithNoBoosterQueued) {
    struct Case {
        PlayingMode mode;
        bool boosterQueued;
        bool toggles;
    } cases[] = {
        {PlayingMode::Wait, false, true},       {PlayingMode::Wait, true, false},
        {PlayingMode::Matching, false, false},  {PlayingMode::Reaction, false, false},
        {PlayingMode::Bonus, false, false},     {PlayingMode::YouWin, false, false},
        {PlayingMode::YouLose, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GameSettingView::CanToggle(c.mode, c.boosterQueued), c.toggles)
            << static_cast<int>(c.mode) << " queued " << c.boosterQueued;
}

TEST(LevelStartMain, WithoutALevelSceneItLogsItsErrorAndAnswersNothing) {
    ErrorLines errors;
    // Get looks for the level scene's object and logs when there is none; Peek below gives the
    // same answer without a word.
    EXPECT_EQ(LevelStart::main.Get(), nullptr);
    EXPECT_EQ(errors.lines, std::vector<std::string>{LevelStart::NotReadyError});
    // The quiet form is what the rule's seams use (the simulator plays without a level screen).
    EXPECT_EQ(LevelStart::main.Peek(), nullptr);
    // Still one line, the one from Get.
    EXPECT_EQ(errors.lines.size(), 1u);
}

// The level menu and the settings view from the shipped templates over a level being played by a
// rule that does nothing (the mode is set by each test).
class LevelScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        // Set before the session is made, because the session takes its rule from here and the
        // mode is written to that rule below.
        Match3::RuleLoader::load = [] {
            return Engine::GameObject::Create("rule")->AddComponent<LevelUiTest::IdleRule>();
        };
        // A rule handed back is destroyed instead of being kept for reuse, and null is accepted.
        Match3::RuleLoader::recycle = [](Match3::LevelRule* rule) {
            if (rule) Engine::Object::Destroy(rule->gameObject());
        };
        Engine::GameObject::Create("Board")->AddComponent<Match3::SessionAssistant>();
        Match3::LevelDesign design;
        design.SetWidth(1);
        design.SetHeight(1);
        // The number 3 and the 21 moves are read back as text from the top bar by the menu test.
        design.number = 3;
        design.movesCount = 21;
        design.firstStarScore = 100;
        design.secondStarScore = 200;
        design.thirdStarScore = 300;
        SessionInfo::current = std::make_unique<SessionInfo>(design);
        // Wait is the mode in which both the fold-out and the quit request answer; tests that need
        // a busy or decided board change it with Mode.
        SessionInfo::current->rule->mode = PlayingMode::Wait;
        SessionInfo::current->rule->RemainMoves = 21;
        // One goal still open, so a quit request is not refused for a level already met.
        SessionInfo::current->goals = {HudTest::MakeGoal("crates", 1, 8)};
    }
    void TearDown() override {
        // The session is dropped while the loader hooks are still in place, so a rule handed back
        // on the way out finds recycle set.
        SessionInfo::current.reset();
        Match3::RuleLoader::load = nullptr;
        Match3::RuleLoader::recycle = nullptr;
        LevelStart::LoadScene = saved;
        Match3::RuleSeams::Get() = savedRuleSeams;
        // The tests take this size for granted: 720 / 1280 = 0.56 keeps the bars at scale 1. A
        // tablet size left behind would shrink them in the next test.
        Engine::Screen::SetResolution(1280, 720);
    }
    UILevelMenu* OpenMenu() {
        auto* menu = dynamic_cast<UILevelMenu*>(ui->ShowUI(LevelStart::MenuPath));
        // Ten frames at 60 a second are 0.17 s. Tests that look inside the wait open the menu
        // themselves.
        rt.StepFrames(10); // past its 0.1 s wait
        return menu;
    }
    GameSettingView* OpenSettings() {
        auto* view = dynamic_cast<GameSettingView*>(ui->ShowUI(LevelStart::SettingViewPath));
        rt.StepFrames(2);
        return view;
    }
    void Mode(PlayingMode mode) { SessionInfo::current->rule->mode = mode; }
    bool QuitPanelOpen() const { return ui->GetUI(kQuitPanel) != nullptr; }
    // Does nothing but step frames when no panel is open, so a loop can call it after every case.
    void CloseQuitPanel() {
        if (BaseUI* panel = ui->GetUI(kQuitPanel)) ui->CloseUI(panel, nullptr, true);
        rt.StepFrames(40);
    }

    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    // Both saved members are filled when the fixture is constructed, before SetUp or a test body
    // can replace a hook.
    std::function<void(const std::string&)> saved = LevelStart::LoadScene;
    Match3::RuleSeams savedRuleSeams = Match3::RuleSeams::Get();
};

TEST_F(LevelScreenTest, TheTemplatesValidate) {
    for (const char* path : {LevelStart::MenuPath, LevelStart::SettingViewPath, LevelTop::SpinCoinPath}) {
        auto t = Engine::Assets::Load<Engine::Template>(path);
        ASSERT_NE(t, nullptr) << path;
        // A correct template gives an empty list; otherwise each issue becomes its own failure
        // with the node it belongs to.
        for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
            ADD_FAILURE() << path << " " << issue.node << ": " << issue.message;
    }
}

TEST_F(LevelScreenTest, TheMenuBindsItsPartsAfterItsWaitThenListensForTheLevel) {
    ErrorLines errors;
    auto* menu = dynamic_cast<UILevelMenu*>(ui->ShowUI(LevelStart::MenuPath));
    ASSERT_NE(menu, nullptr);
    // Three frames are 0.05 s and the seven after them make 0.17 s, so the two checks lie on
    // either side of the 0.1 s wait.
    rt.StepFrames(3);
    EXPECT_FALSE(menu->Initialised()) << "binds only after 0.1 s";
    rt.StepFrames(7);
    ASSERT_TRUE(menu->Initialised());
    ASSERT_NE(menu->levelTop.Get(), nullptr);
    ASSERT_NE(menu->levelBottom.Get(), nullptr);
    ASSERT_NE(menu->boosterTip.Get(), nullptr);
    EXPECT_FALSE(PanelTest::Shown(menu, "SkipTip"));
    EXPECT_TRUE(PanelTest::Shown(menu, "UIContainer/LevelTop"));
    EXPECT_TRUE(PanelTest::Shown(menu, "UIContainer/LevelBottom"));
    // One booster button per middle-bar goods row: 201, 202, 203, 205.
    std::vector<int> goods;
    // Collected in list order, so the comparison fixes the order of the buttons as well as their
    // ids.
    for (const auto& item : menu->levelBottom->boosterItems)
        if (item) goods.push_back(item->boosterId);
    EXPECT_EQ(goods, (std::vector<int>{201, 202, 203, 205}));
    EXPECT_TRUE(BackEventManager::HasActionItem(UILevelMenu::BackName));

    // A created level rebuilds the top bar from the session.
    EventManager::Fire(EventManagerType::LevelCreated);
    EXPECT_EQ(PanelTest::TextAt(menu, "UIContainer/LevelTop/content/moves_bg/moveCount"), "21");
    EXPECT_EQ(PanelTest::TextAt(menu, "UIContainer/LevelTop/content/LevelText"), "3");
    // A selected booster shows its tip.
    EventManager::Fire(EventManagerType::BoosterSelected, 201);
    EXPECT_TRUE(menu->boosterTip->selected);
    // (The levels manager has no player here and says so when the menu starts the session.)
    for (const std::string& line : errors.lines)
        EXPECT_EQ(line.rfind("LevelsManager:", 0), 0u) << line;
}

TEST_F(LevelScreenTest, TheBarsFollowTheWindowsShapeAndComeBackForTheNextLevel) {
    UILevelMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // Reads the transform anew on each call, so the same lambda serves before and after a change
    // of size.
    auto scale = [&] { return menu->levelTop->transform()->LocalScale().x; };
    EXPECT_FLOAT_EQ(scale(), 1.0f) << "16:9";
    Engine::Screen::SetResolution(1024, 768);
    // One frame is enough: the open menu follows the window and does not keep the scale it had
    // when it was shown. 768 / 1024 = 0.75 is over the limit.
    rt.StepFrames(1);
    EXPECT_FLOAT_EQ(scale(), UILevelMenu::kTabletScale) << "4:3";
    EXPECT_FLOAT_EQ(menu->levelBottom->transform()->LocalScale().y, UILevelMenu::kTabletScale);
    Engine::Screen::SetResolution(1280, 720);
    rt.StepFrames(1);
    EXPECT_FLOAT_EQ(scale(), 1.0f);

    // The end of a level hides both bars; a level created in the same scene (a retry) shows them again.
    Match3::RuleSeams::Get().hideBars = [menu] {
        menu->levelTop->gameObject()->SetActive(false);
        menu->levelBottom->gameObject()->SetActive(false);
    };
    // Calls the function set just above, as this fixture installs no level seams. TearDown
    // restores the saved ones, so the captured menu pointer is not kept past the test.
    Match3::RuleSeams::Get().hideBars();
    EventManager::Fire(EventManagerType::LevelCreated);
    EXPECT_TRUE(PanelTest::Shown(menu, "UIContainer/LevelTop"));
    EXPECT_TRUE(PanelTest::Shown(menu, "UIContainer/LevelBottom"));
}

TEST_F(LevelScreenTest, TheBackKeyIsAlwaysConsumedAndAsksToQuitOnlyWhileTheLevelIsOpen) {
    UILevelMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    struct Case {
        const char* name;
        PlayingMode mode;
        bool opens;
    } cases[] = {
        {"waiting for a tap", PlayingMode::Wait, true},
        {"bonus phase", PlayingMode::Bonus, false},
        {"won", PlayingMode::YouWin, false},
        {"lost", PlayingMode::YouLose, false},
    };
    for (const Case& c : cases) {
        Mode(c.mode);
        // The answer is true in all four modes; what differs is whether the panel appears.
        EXPECT_TRUE(menu->Back()) << c.name;
        rt.StepFrames(2);
        EXPECT_EQ(QuitPanelOpen(), c.opens) << c.name;
        // A panel left open by the Wait row would make the bonus row look as if it had opened one.
        CloseQuitPanel();
    }
}

TEST_F(LevelScreenTest, ABackKeyWhileTheQuitPanelIsUpLeavesThePanelAsItIs) {
    UILevelMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->Back());
    rt.StepFrames(2);
    BaseUI* panel = ui->GetUI(kQuitPanel);
    ASSERT_NE(panel, nullptr);
    // Stands for a panel part-way through its stages: asked again, it would be set back to its start.
    auto* text = PanelTest::Child(panel, "root/DescText")->GetComponent<Engine::UI::Text>();
    ASSERT_NE(text, nullptr);
    text->SetText("mid-way");
    EXPECT_TRUE(menu->Back()) << "the key is consumed";
    rt.StepFrames(2);
    // The same pointer and the same text together show that the panel was neither replaced nor set
    // up again.
    EXPECT_EQ(ui->GetUI(kQuitPanel), panel);
    EXPECT_EQ(text->GetText(), "mid-way");
}

TEST_F(LevelScreenTest, AMenuShownTwiceBindsOnce) {
    auto* menu = dynamic_cast<UILevelMenu*>(ui->ShowUI(LevelStart::MenuPath));
    ASSERT_NE(menu, nullptr);
    // The second show comes before a frame has passed, so inside the wait, and gives back the same
    // menu. If each show ran its own binding, the list below could hold eight buttons instead of
    // four.
    EXPECT_EQ(ui->ShowUI(LevelStart::MenuPath), menu);
    rt.StepFrames(10);
    ASSERT_TRUE(menu->Initialised());
    EXPECT_EQ(menu->levelBottom->boosterItems.size(), 4u) << "the buttons are bound once";
}

TEST_F(LevelScreenTest, AMenuTakenAgainFromThePoolStartsTheNextLevelAsANewOneWould) {
    UILevelMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // The closed menu may be kept or destroyed, so it is watched through a handle and compared at
    // the end only if it still lives.
    Engine::Handle<UILevelMenu> first(menu);
    ui->CloseUI(menu, nullptr, true);
    rt.StepFrames(40);
    // The menu gives up its back action on closing. The check after the second opening therefore
    // proves that it was registered again and not just left over.
    EXPECT_FALSE(BackEventManager::HasActionItem(UILevelMenu::BackName));
    // The next level scene opens the menu again; the loader hands back the closed copy.
    UILevelMenu* again = OpenMenu();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->Initialised());
    EXPECT_TRUE(BackEventManager::HasActionItem(UILevelMenu::BackName));
    // Four both for a reused menu and for a new one; a reused menu that added its buttons a second
    // time would have eight.
    EXPECT_EQ(again->levelBottom->boosterItems.size(), 4u);
    if (first) EXPECT_EQ(first.Get(), again) << "(the pool's copy, when the loader keeps one)";
}

TEST_F(LevelScreenTest, AMenuClosedDuringItsWaitStartsNothing) {
    auto* menu = dynamic_cast<UILevelMenu*>(ui->ShowUI(LevelStart::MenuPath));
    ASSERT_NE(menu, nullptr);
    // Two frames are 0.03 s, well inside the wait. The 40 after the close are 0.67 s, so a wait
    // that kept running would have ended and registered the back action.
    rt.StepFrames(2);
    ui->CloseUI(menu, nullptr, true);
    rt.StepFrames(40);
    EXPECT_FALSE(BackEventManager::HasActionItem(UILevelMenu::BackName));
}

TEST_F(LevelScreenTest, AClosedMenuLeavesTheBackKeyAndTheBus) {
    UILevelMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // Taken before the close, while the menu can still be asked for it.
    Engine::Handle<BoosterTip> tip = menu->boosterTip;
    ui->CloseUI(menu, nullptr, true);
    rt.StepFrames(40);
    EXPECT_FALSE(BackEventManager::HasActionItem(UILevelMenu::BackName));
    EventManager::Fire(EventManagerType::BoosterSelected, 201);
    // A tip that went away with the menu is as good as one that lives on but did not hear the
    // event.
    if (BoosterTip* live = tip.Get()) EXPECT_FALSE(live->selected);
}

TEST_F(LevelScreenTest, TheSettingsFoldOutOpensOnlyWhileTheBoardWaitsWithNoBoosterQueued) {
    GameSettingView* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(PanelTest::Shown(view, "Buttons"));
    Mode(PlayingMode::Matching);
    // The press itself goes through, hence the assertion; it is the fold-out that has to stay
    // shut.
    ASSERT_TRUE(PanelTest::Press(view, "SettingButton"));
    EXPECT_FALSE(PanelTest::Shown(view, "Buttons")) << "the board is busy";
    Mode(PlayingMode::Wait);
    // One entry in the queue blocks the toggle although the mode is Wait. Clearing it again is all
    // the next press needs.
    SessionInfo::current->mBooster.emplace_back(SessionInfo::current->rule.Get());
    ASSERT_TRUE(PanelTest::Press(view, "SettingButton"));
    EXPECT_FALSE(PanelTest::Shown(view, "Buttons")) << "a booster is selected";
    SessionInfo::current->mBooster.clear();
    ASSERT_TRUE(PanelTest::Press(view, "SettingButton"));
    EXPECT_TRUE(PanelTest::Shown(view, "Buttons"));
    ASSERT_TRUE(PanelTest::Press(view, "SettingButton"));
    EXPECT_FALSE(PanelTest::Shown(view, "Buttons"));
}

TEST_F(LevelScreenTest, TheSwitchesFlipMusicAndSoundAndShowTheirOffPictures) {
    // The switches may stand either way when the test starts, so every check is relative to these
    // values, and the second pair of presses brings both back.
    const bool music = SoundPlay::isMusicOpen(), sound = SoundPlay::isSoundOpen();
    GameSettingView* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(PanelTest::Press(view, "SettingButton"));
    ASSERT_TRUE(PanelTest::Press(view, "Buttons/container/MusicButton"));
    EXPECT_EQ(SoundPlay::isMusicOpen(), !music);
    // The picture must show when music is now off. The press has just flipped it, so that equals
    // the old value: music on before means the picture is visible now.
    EXPECT_EQ(PanelTest::Shown(view, "Buttons/container/MusicButton/off"), music);
    EXPECT_EQ(SoundPlay::isSoundOpen(), sound) << "the music switch leaves the sound alone";
    ASSERT_TRUE(PanelTest::Press(view, "Buttons/container/VoiceButton"));
    EXPECT_EQ(SoundPlay::isSoundOpen(), !sound);
    EXPECT_EQ(PanelTest::Shown(view, "Buttons/container/VoiceButton/off"), sound);
    ASSERT_TRUE(PanelTest::Press(view, "Buttons/container/MusicButton"));
    ASSERT_TRUE(PanelTest::Press(view, "Buttons/container/VoiceButton"));
    EXPECT_EQ(SoundPlay::isMusicOpen(), music);
    EXPECT_EQ(SoundPlay::isSoundOpen(), sound);
}

TEST_F(LevelScreenTest, TheSettingsHomeAsksToQuitExceptOnceTheLevelIsDecided) {
    GameSettingView* view = OpenSettings();
    ASSERT_NE(view, nullptr);
    // The home button sits inside the fold-out, so it is opened while the mode is still Wait; in
    // the bonus phase this press would be refused.
    ASSERT_TRUE(PanelTest::Press(view, "SettingButton"));
    Mode(PlayingMode::Bonus);
    ASSERT_TRUE(PanelTest::Press(view, "Buttons/container/HomeButton"));
    rt.StepFrames(2);
    EXPECT_FALSE(QuitPanelOpen());
    // The fold-out is still open, so the same button can be pressed again without another toggle.
    Mode(PlayingMode::Wait);
    ASSERT_TRUE(PanelTest::Press(view, "Buttons/container/HomeButton"));
    rt.StepFrames(2);
    EXPECT_TRUE(QuitPanelOpen());
}

TEST_F(LevelScreenTest, ABonusStepFliesACoinToTheBonusIconAndHandsItBackOnArrival) {
    UILevelMenu* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    LevelTop* top = menu->levelTop.Get();
    ASSERT_NE(top, nullptr);
    EventManager::Fire(EventManagerType::LevelCreated);
    // The bar is first filled for the level and then put into its bonus phase; the flight needs
    // the bonus icon as its target, which is checked next.
    EventManager::Fire(EventManagerType::LevelBonus);
    ASSERT_NE(top->bonusTarget.Get(), nullptr);
    Engine::GameObject* bomb = Engine::GameObject::Create("bomb");
    Engine::GameObject* coin = top->FlyCoin(bomb->transform()->Position());
    ASSERT_NE(coin, nullptr);
    // Landing may destroy the coin or just switch it off, so it is followed through a handle from
    // here on.
    Engine::Handle<Engine::GameObject> copy(coin);
    EXPECT_EQ(coin->transform()->Parent(), top->transform());
    EXPECT_TRUE(coin->ActiveInHierarchy());
    rt.StepFrames(20);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->ActiveInHierarchy()) << "still flying after a third of a second";
    rt.StepFrames(30);
    // Fifty frames in all, or 0.83 s. A destroyed coin and an inactive one kept for reuse both
    // count as handed back.
    EXPECT_TRUE(!copy || !copy->ActiveInHierarchy()) << "handed back once it landed";
    // A bonus bomb going off raises the step with its slot; the bar flies a coin from there.
    Match3::LevelHelper::Inst()->LevelClearReward = 35;
    // The reward is set before the event so that the bar shows it on this step. The bomb travels
    // as the argument and gives the coin its starting place.
    EventManager::Fire(EventManagerType::LevelBonusStep, bomb);
    EXPECT_EQ(PanelTest::TextAt(menu, "UIContainer/LevelTop/content/LevelBonus/Count"), "35");
    int flying = 0;
    for (int i = 0; i < top->transform()->ChildCount(); ++i) {
        Engine::GameObject* child = top->transform()->GetChild(i)->gameObject();
        // Only the beginning of the name is compared, so a suffix on a copy does no harm. The coin
        // from the first flight, if it is still a child, is inactive and is not counted.
        if (child->Name().rfind("SpinCoin", 0) == 0 && child->ActiveInHierarchy()) ++flying;
    }
    EXPECT_EQ(flying, 1);
}

TEST_F(LevelScreenTest, LeavingALevelQuitsItsSessionBeforeTheSceneChanges) {
    int heardAfter = 0;
    // Added while the level runs, so it counts as one of the level's listeners and has to be gone
    // after leaving.
    Match3::Project::onLevelComplete.Add([&] { ++heardAfter; });
    std::vector<std::string> scenes;
    bool ruleGoneFirst = false;
    LevelStart::LoadScene = [&](const std::string& scene) {
        scenes.push_back(scene);
        // Evaluated at the moment the scene is asked for, since a check after LeaveLevel could not
        // show the order. The session object is still there, but its rule is gone and it is no
        // longer playing.
        ruleGoneFirst = SessionInfo::current && !SessionInfo::current->rule && !SessionInfo::current->isPlaying;
    };
    ASSERT_TRUE(LevelStart::LeaveLevel("HomeScene"));
    EXPECT_EQ(scenes, std::vector<std::string>{"HomeScene"});
    EXPECT_TRUE(ruleGoneFirst);
    // The level's listeners are gone: nothing of it hears the next level's end.
    Match3::Project::onLevelComplete.Invoke();
    EXPECT_EQ(heardAfter, 0);
}

// The level scene's anchor and the seams it fills: a board camera and a LevelStart as the level scene
// has them; the seams as the start-up wiring installs them, put back afterwards.
class LevelStartSeams : public LevelScreenTest {
protected:
    void SetUp() override {
        LevelScreenTest::SetUp();
        // Every hook is saved before Install replaces it. The base has already run, as the level
        // start needs its UI manager and session.
        savedSeams = Match3::RuleSeams::Get();
        savedRoot = Match3::CollectionFlight::uiRoot;
        savedToUI = Match3::CollectionFlight::toUIPoint;
        savedEmitter = Match3::BombsBonus::emitterPoint;
        savedLoad = UIGameLevel::LoadScene;
        LevelScreens::Install();
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        // The camera stands away from the origin, so a mapping that left out its position would
        // miss the points checked below.
        cameraObject->transform()->SetPosition({1.5f, -0.5f, -10});
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographicSize(4.2f);
        camera->SetDepth(2);
        start = Engine::GameObject::Create("Board")->AddComponent<LevelStart>();
        // Twelve frames are 0.2 s: time for the level start to open its screens and for the menu's
        // 0.1 s wait to pass.
        rt.StepFrames(12);
    }
    void TearDown() override {
        Match3::RuleSeams::Get() = savedSeams;
        Match3::CollectionFlight::uiRoot = savedRoot;
        Match3::CollectionFlight::toUIPoint = savedToUI;
        Match3::BombsBonus::emitterPoint = savedEmitter;
        UIGameLevel::LoadScene = savedLoad;
        // The base comes last, because it ends the session that the hooks above work on.
        LevelScreenTest::TearDown();
    }

    Match3::RuleSeams savedSeams;
    decltype(Match3::CollectionFlight::uiRoot) savedRoot;
    decltype(Match3::CollectionFlight::toUIPoint) savedToUI;
    decltype(Match3::BombsBonus::emitterPoint) savedEmitter;
    decltype(UIGameLevel::LoadScene) savedLoad;
    Engine::Camera* camera = nullptr;
    LevelStart* start = nullptr;
};

TEST_F(LevelStartSeams, TheSceneOpensTheMenuAndTheSettingsAndTheRuleReachesThemThroughItsSeams) {
    // Peek is enough here: a missing level start fails the check without also logging an error.
    ASSERT_EQ(LevelStart::main.Peek(), start);
    UILevelMenu* menu = start->levelUI.Get();
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(start->settingView.Get(), nullptr);
    EXPECT_EQ(ui->GetUI(LevelStart::MenuPath), menu);
    // The tip and the bars used below are bound only once the menu is initialised.
    ASSERT_TRUE(menu->Initialised());

    Match3::RuleSeams& seams = Match3::RuleSeams::Get();
    seams.skipTip(true);
    EXPECT_TRUE(PanelTest::Shown(menu, "SkipTip"));
    seams.skipTip(false);
    EXPECT_FALSE(PanelTest::Shown(menu, "SkipTip"));
    seams.hideBars();
    EXPECT_FALSE(PanelTest::Shown(menu, "UIContainer/LevelTop"));
    EXPECT_FALSE(PanelTest::Shown(menu, "UIContainer/LevelBottom"));
    // The root is asked for by a call and not stored, and the answer is the container of the menu
    // that is open now.
    EXPECT_EQ(Match3::CollectionFlight::uiRoot(), menu->uiContainer.Get());
}

TEST_F(LevelStartSeams, BoardPointsMapIntoTheScreensPlaneAndBackAndTheRocketsLeaveFromTheMoves) {
    UILevelMenu* menu = start->levelUI.Get();
    ASSERT_NE(menu, nullptr);
    // The camera's centre is the canvas's centre.
    const std::optional<Engine::Vector3> centre = LevelScreens::BoardToScreenPlane({1.5f, -0.5f, 0});
    ASSERT_TRUE(centre.has_value());
    Engine::Vector3 corners[4];
    ui->UICanvas->GetComponent<Engine::UI::RectTransform>()->GetWorldCorners(corners);
    // Corners 0 and 2 lie opposite each other, so their mean is the centre of the canvas.
    EXPECT_NEAR(centre->x, (corners[0].x + corners[2].x) / 2, 1e-3);
    EXPECT_NEAR(centre->y, (corners[0].y + corners[2].y) / 2, 1e-3);
    for (const Engine::Vector3 board : {Engine::Vector3{0, 0, 0}, Engine::Vector3{-3.25f, 2.5f, 0}}) {
        const std::optional<Engine::Vector3> there = LevelScreens::BoardToScreenPlane(board);
        ASSERT_TRUE(there.has_value());
        const std::optional<Engine::Vector3> back = LevelScreens::ScreenPlaneToBoard(*there);
        ASSERT_TRUE(back.has_value());
        // There and back must give the starting point within a thousandth, which leaves room for
        // float rounding. Only x and y are compared.
        EXPECT_NEAR(back->x, board.x, 1e-3);
        EXPECT_NEAR(back->y, board.y, 1e-3);
    }
    // The bonus rockets start where the moves counter is drawn (bound once the level is created).
    EventManager::Fire(EventManagerType::LevelCreated);
    const std::optional<Engine::Vector3> emitter = Match3::BombsBonus::emitterPoint();
    ASSERT_TRUE(emitter.has_value());
    // The emitter is a point on the board and the counter lies on the screens' plane, so the
    // emitter is mapped across before the two are compared.
    const std::optional<Engine::Vector3> drawn = LevelScreens::BoardToScreenPlane(*emitter);
    const Engine::Vector3 moves = menu->levelTop->moveCount->transform()->Position();
    EXPECT_NEAR(drawn->x, moves.x, 1e-3);
    EXPECT_NEAR(drawn->y, moves.y, 1e-3);
}

TEST_F(LevelStartSeams, AnEndedSessionAndTheStartPanelsWayHomeBothQuitTheSessionFirst) {
    struct Case {
        const char* name;
        std::function<void()> leave;
    } cases[] = {
        {"the session's end", [] { Match3::RuleSeams::Get().sessionOver(); }},
        {"the start panel's close", [] { UIGameLevel::LoadScene("HomeScene"); }},
    };
    for (const Case& c : cases) {
        // The first case has quit the session and taken its rule, so the second needs a new rule
        // and the playing flag again. Without them quitFirst would come out true even if nothing
        // had been quit.
        if (!SessionInfo::current->rule) SessionInfo::current->rule = Match3::RuleLoader::Load();
        SessionInfo::current->isPlaying = true;
        bool quitFirst = false;
        std::vector<std::string> scenes;
        // Captures this round's locals by reference, so it is set anew in each round; TearDown
        // puts the saved loader back.
        LevelStart::LoadScene = [&](const std::string& scene) {
            scenes.push_back(scene);
            quitFirst = !SessionInfo::current->rule && !SessionInfo::current->isPlaying;
        };
        // The start panel has a scene hook of its own, filled by Install. Both ways must therefore
        // end in LevelStart::LoadScene, once, and with the session already quit.
        c.leave();
        EXPECT_EQ(scenes, std::vector<std::string>{"HomeScene"}) << c.name;
        EXPECT_TRUE(quitFirst) << c.name;
    }
}

} // namespace
