/*
 * Checks how the top bar drives its mascot figure: one-shots, loops, queued animations, the
 * endless show and the moods that follow the level's moves. The fixture builds the bar with the
 * mascot from its template, and the tests ask the bar for animations, step the runtime by a
 * stretch of time and read what track 0 is playing. Time passes only in stepped frames, so
 * callbacks and queued animations need those steps to come due. The two tests without the fixture
 * build a bar with no figure, or with one whose animations are nameless.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../IdleRule.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/routine/Routine.h"
#include "engine/templates/Instantiate.h"
#include "engine/templates/Template.h"
#include "engine/templates/TemplateValidator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "src/app/EventManager.h"
#include "src/board/design/LevelDesign.h"
#include "src/level_ui/LevelAnimStateMachine.h"
#include "src/level_ui/hud/LevelTop.h"
#include "src/rules/LevelRule.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/SessionInfo.h"
#include "support/PanelTestSupport.h"
#include "tests/level_ui/hud/FakeGoal.h"

namespace {

using LevelAnim::eStateType;
using Match3::SessionInfo;

constexpr const char* kMascot = "Prefab/PlayUI/Item/LevelMascot";

// A top bar with its moves text and the mascot from its template, under the interface's layer.
class LevelTopMascot : public ::testing::Test {
protected:
    // The tree is complete before LevelTop is added, and its node names are the ones the bar looks
    // up, so a renamed node would leave a part of the bar unbound.
    void SetUp() override {
        ui = PanelTest::MakeUIManager(rt);
        root = Engine::UI::CreateUIObject("LevelTop", ui->GetCommonLayer()->gameObject());
        Engine::GameObject* content = Engine::UI::CreateUIObject("content", root);
        movesBg = Engine::UI::CreateUIObject("moves_bg", content);
        moves = Engine::UI::CreateUIObject("moveCount", movesBg)->AddComponent<Engine::UI::Text>();
        mascotObject = Engine::InstantiateTemplate(kMascot, root);
        top = root->AddComponent<LevelTop>();
    }
    // The session and the loader are static and outlive a test. The session goes first, while the
    // runtime member that holds its rule object is still alive.
    void TearDown() override {
        SessionInfo::current.reset();
        Match3::RuleLoader::load = nullptr;
    }
    // Gives null when there is no mascot object. Playing and Length use the result unchecked, so
    // they need a figure that loaded.
    Engine::SkeletonAnimation* Mascot() {
        return mascotObject ? mascotObject->GetComponent<Engine::SkeletonAnimation>() : nullptr;
    }
    // An empty track 0 reads as an empty string, so a comparison with a name fails plainly instead
    // of reading a null entry.
    std::string Playing() {
        Engine::TrackEntryRef e = Mascot()->AnimationState()->GetCurrent(0);
        return e ? e->AnimationName() : "";
    }
    float Length(const char* name) { return Mascot()->Data()->FindAnimation(name)->duration; }
    // Sixty frames make a second; the cast drops the fraction and two more frames carry the time
    // past the boundary. Seconds(0.1f) steps 6 + 2 = 8 frames.
    void Seconds(float s) { rt.StepFrames(static_cast<int>(s * 60) + 2); }

    PanelTest::ScopedGameContent content;
    Engine::Runtime rt;
    UIManager* ui = nullptr;
    Engine::GameObject* root = nullptr;
    Engine::GameObject* movesBg = nullptr;
    Engine::UI::Text* moves = nullptr;
    Engine::GameObject* mascotObject = nullptr;
    LevelTop* top = nullptr;
};

TEST_F(LevelTopMascot, TheTemplateValidatesAndHasEveryMood) {
    auto t = Engine::Assets::Load<Engine::Template>(kMascot);
    ASSERT_NE(t, nullptr);
    for (const auto& issue : Engine::ValidateTemplate(*t, Engine::Assets::Source()))
        ADD_FAILURE() << issue.node << ": " << issue.message;
    ASSERT_NE(Mascot(), nullptr);
    ASSERT_NE(mascotObject->GetComponent<Engine::UI::SkeletonGraphic>(), nullptr);
    for (const char* name : {"Idle", "Look", "Fighting", "Excited", "Feared_Loop"}) {
        SCOPED_TRACE(name);
        const Engine::SkeletonAnimationData* a = Mascot()->Data()->FindAnimation(name);
        ASSERT_NE(a, nullptr);
        EXPECT_GT(a->duration, 0);
        EXPECT_FALSE(a->frames.empty());
        // Every frame is a drawable picture.
        auto* graphic = mascotObject->GetComponent<Engine::UI::SkeletonGraphic>();
        // The picture is read after two frames, so the graphic has had a chance to take over the
        // animation set here.
        Mascot()->AnimationState()->SetAnimation(0, name, false);
        rt.StepFrames(2);
        EXPECT_NE(graphic->FrameSprite(), nullptr);
    }
}

TEST_F(LevelTopMascot, TheMascotIsTheFigureOnItsOwnNode) {
    // Another figure before it under the bar (a goal counter's, say) is not the mascot.
    Engine::GameObject* other = Engine::UI::CreateUIObject("counterFigure", root);
    other->transform()->SetAsFirstSibling();
    // Sharing the mascot's own data gives the decoy the same animation names. A search for the
    // first figure under the bar would find it, and \"Look\" would play there without any
    // complaint.
    other->AddComponent<Engine::SkeletonAnimation>(Mascot()->DataShared());
    top->PlayDogAnim("Look", false, nullptr);
    EXPECT_EQ(top->skeletonGraphic.Get(), Mascot());
    EXPECT_EQ(Playing(), "Look");
}

TEST_F(LevelTopMascot, AOneShotCallsBackOnceAndALoopNever) {
    int looks = 0, idles = 0;
    top->PlayDogAnim("Idle", true, [&] { ++idles; });
    EXPECT_EQ(Playing(), "Idle");
    // Two and a half rounds take the loop past its end twice, yet the count stays at 1 because the
    // callback is spent after the first round.
    Seconds(Length("Idle") * 2.5f);
    EXPECT_EQ(idles, 1) << "a loop's first round counts as its finish, once";

    top->PlayDogAnim("Look", false, [&] { ++looks; });
    EXPECT_EQ(Playing(), "Look");
    Seconds(Length("Look") / 2);
    EXPECT_EQ(looks, 0);
    // Together with the half before it this makes one and a half lengths, past the end; the
    // further length below shows that the finished one-shot does not report again.
    Seconds(Length("Look"));
    EXPECT_EQ(looks, 1);
    Seconds(Length("Look"));
    EXPECT_EQ(looks, 1);

    // A figure re-initialised (its data set again) drops its listeners; the bar listens again and still
    // hears the end of the one-shot it asked for last.
    Mascot()->SetSkeletonData(Mascot()->DataShared());
    // The second request replaces the first before it can finish, so the two add one call between
    // them and looks goes from 1 to 2, not 3.
    top->PlayDogAnim("Look", false, [&] { ++looks; });
    top->PlayDogAnim("Look", false, [&] { ++looks; });
    Seconds(Length("Look") * 2);
    EXPECT_EQ(looks, 2);

    // A later request replaces a callback still waiting.
    int fights = 0;
    top->PlayDogAnim("Fighting", false, [&] { ++fights; });
    top->PlayDogAnim("Excited", false, nullptr);
    // Long enough for both animations one after the other, so a callback left over from
    // \"Fighting\" would have had time to run. \"Excited\" is still the current entry although its
    // length has passed, since nothing follows it.
    Seconds(Length("Fighting") + Length("Excited"));
    EXPECT_EQ(fights, 0);
    EXPECT_EQ(Playing(), "Excited");
}

TEST_F(LevelTopMascot, QueuedAnimationsFollowEachOtherAndAnEmptyListDropsTheCallback) {
    top->PlayDogAnim("Idle", true, nullptr);
    int done = 0;
    // With a delay of 0.2 \"Look\" is due at 0.2 and \"Excited\" at 0.4. The checks fall after 8,
    // 22 and 36 frames, about 0.13, 0.37 and 0.6 seconds, one in each stretch. The callback
    // belongs to the list as a whole and counts once, not once a name.
    top->AddDogAnim({"Look", "Excited"}, [&] { ++done; }, 0.2f);
    // Each name waits its delay after the one before it.
    Seconds(0.1f);
    EXPECT_EQ(Playing(), "Idle");
    Seconds(0.2f);
    EXPECT_EQ(Playing(), "Look");
    Seconds(0.2f);
    EXPECT_EQ(Playing(), "Excited");
    Seconds(Length("Excited"));
    EXPECT_EQ(done, 1);

    int dropped = 0;
    top->PlayDogAnim("Look", false, [&] { ++dropped; });
    // Both callbacks add to the same counter, so 0 proves two things: the waiting one from
    // \"Look\" is forgotten, and the one handed over with the empty list is not called either.
    top->AddDogAnim({}, [&] { ++dropped; }, 0);
    Seconds(Length("Look") * 2);
    EXPECT_EQ(dropped, 0);
}

TEST_F(LevelTopMascot, TheOldShowPlaysEveryAnimationInTurnRoundAndRound) {
    std::vector<std::string> seen;
    // Listening begins before the coroutine starts, otherwise the first \"Idle\" could be missed
    // and the order would seem shifted by one.
    Mascot()->AnimationState()->Start.Add([&](Engine::TrackEntry& e) { seen.push_back(e.AnimationName()); });
    top->StartCoroutine(top->PlayDogAnim_old());
    float all = 0;
    for (const auto& a : Mascot()->Data()->animations) all += a.duration;
    // One full round is the sum of the durations; the extra 0.1 reaches into the next, so the
    // sixth start is \"Idle\" again. More starts than six are allowed, as only the first six are
    // compared.
    Seconds(all + 0.1f);
    ASSERT_GE(seen.size(), 6u);
    const std::vector<std::string> once = {"Idle", "Look", "Fighting", "Excited", "Feared_Loop", "Idle"};
    EXPECT_EQ(std::vector<std::string>(seen.begin(), seen.begin() + 6), once);
}

TEST(LevelTopMascotAlone, WithoutAMascotNothingPlaysAndTheShowEnds) {
    Engine::Runtime rt;
    auto* top = Engine::UI::CreateUIObject("LevelTop")->AddComponent<LevelTop>();
    int called = 0;
    // A request that finds no figure is dropped along with its callback. Code that waits for the
    // callback to go on would wait for good on a bar without a mascot.
    top->PlayDogAnim("Look", false, [&] { ++called; });
    top->AddDogAnim({"Look"}, [&] { ++called; }, 0);
    Engine::Coroutine show = top->StartCoroutine(top->PlayDogAnim_old());
    rt.StepFrames(60);
    EXPECT_EQ(called, 0);
    EXPECT_EQ(top->skeletonGraphic.Get(), nullptr);
    EXPECT_FALSE(show.IsRunning());
}

// A figure whose animations have no names gives the old show nothing to cycle through: it ends instead
// of going round the list for ever within one frame.
TEST(LevelTopMascotAlone, TheOldShowEndsWhenNoAnimationHasAName) {
    Engine::Runtime rt;
    Engine::GameObject* bar = Engine::UI::CreateUIObject("LevelTop");
    Engine::GameObject* figure = Engine::UI::CreateUIObject("figure", bar);
    auto data = Engine::SkeletonData::FromText(
        R"({"skins":[{"name":"a","sprite":"s"}],"animations":[{"name":"","duration":1},{"name":"","duration":0}]})");
    ASSERT_NE(data, nullptr);
    // The data holds two nameless animations, one lasting a second and one of no length, so the
    // show finds a figure and a list that isn't empty but no name to play.
    figure->AddComponent<Engine::SkeletonAnimation>(data);
    auto* top = bar->AddComponent<LevelTop>();
    Engine::Coroutine show = top->StartCoroutine(top->PlayDogAnim_old());
    rt.StepFrames(2);
    EXPECT_FALSE(show.IsRunning());
}

// The moves of a level, their step of the moves background and the mascot's mood, as the bar and the
// level's machine follow the same moves events.
TEST_F(LevelTopMascot, TheMovesTableMovesTheBackgroundAndTheMood) {
    // The loader is set before the session is made, because the rule used just below has to exist
    // as soon as the session does.
    Match3::RuleLoader::load = [] { return Engine::GameObject::Create("rule")->AddComponent<LevelUiTest::IdleRule>(); };
    Match3::LevelDesign design;
    design.SetWidth(1);
    design.SetHeight(1);
    design.movesCount = 12;
    SessionInfo::current = std::make_unique<SessionInfo>(design);
    SessionInfo::current->goals = {HudTest::MakeGoal("crates", 1, 4)};
    top->Init();
    auto* machine = SessionInfo::current->rule->gameObject()->AddComponent<LevelAnimStateMachine>();
    machine->StartMachine();
    // Offsets are measured from where the background stands after Init, so the table holds for any
    // starting place.
    const float origin = movesBg->transform()->LocalPosition().x;

    struct Step {
        int moves;
        float offset;
        eStateType mood;
        const char* playing;
    };
    const std::vector<Step> steps = {
        {12, 0, eStateType::Idle, "Idle"},       {9, 20, eStateType::Idle, "Idle"},
        {8, 20, eStateType::Idle, "Idle"},       {11, 0, eStateType::Idle, "Idle"},
        {9, 20, eStateType::Idle, "Idle"},       {5, 20, eStateType::Last5Moevs, "Feared_Loop"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("moves " + std::to_string(s.moves));
        // The event carries no number; listeners read the moves from the rule, so the new value
        // has to be there before the event is fired.
        SessionInfo::current->rule->RemainMoves = s.moves;
        EventManager::Fire(EventManagerType::MoveCountChange);
        rt.StepFrames(1);
        EXPECT_EQ(moves->GetText(), std::to_string(s.moves));
        EXPECT_FLOAT_EQ(movesBg->transform()->LocalPosition().x - origin, s.offset);
        EXPECT_EQ(machine->GetCurrentStateType(), s.mood);
        EXPECT_EQ(Playing(), s.playing);
    }

    // A bomb tap: the mascot looks, then rests again once the look has played.
    EventManager::Fire(EventManagerType::ClickBomb);
    EXPECT_EQ(Playing(), "Look");
    Seconds(Length("Look"));
    EXPECT_EQ(machine->GetCurrentStateType(), eStateType::Idle);
    EXPECT_EQ(Playing(), "Idle");
    top->Clear();
}

// The five moods side by side, a moment into each, over the interface's layer.
TEST_F(LevelTopMascot, TheMoodsLookAsCheckedIn) {
    // The fixture's own bar and mascot would appear in the picture too. Once the frame below has
    // removed them, root, top and mascotObject must not be used in this test.
    Engine::Object::Destroy(root);
    rt.StepFrames(1);
    const std::vector<std::pair<const char*, float>> moods = {
        {"Idle", 0.0f}, {"Look", 0.5f}, {"Fighting", 0.2f}, {"Excited", 0.2f}, {"Feared_Loop", 0.0f}};
    std::vector<Engine::SkeletonAnimation*> figures;
    for (size_t i = 0; i < moods.size(); ++i) {
        Engine::GameObject* figure = Engine::InstantiateTemplate(kMascot, ui->GetCommonLayer()->gameObject());
        ASSERT_NE(figure, nullptr);
        auto* rect = figure->GetComponent<Engine::UI::RectTransform>();
        // The centres run -440, -220, 0, 220, 440; at 200 wide the figures keep a gap of 20.
        rect->SetAnchoredPosition({-440.0f + 220.0f * static_cast<float>(i), 0});
        rect->SetSizeDelta({200, 200});
        auto* skeleton = figure->GetComponent<Engine::SkeletonAnimation>();
        // Held still until it is moved to its moment below.
        skeleton->AnimationState()->SetAnimation(0, moods[i].first, true)->timeScale = 0;
        figures.push_back(skeleton);
    }
    rt.StepFrames(2);
    for (size_t i = 0; i < moods.size(); ++i) {
        Engine::TrackEntryRef e = figures[i]->AnimationState()->GetCurrent(0);
        ASSERT_NE(e, nullptr);
        // The clock of the entry runs just for this one Update, so \"Look\" stands at exactly 0.5
        // and the frames stepped before and after add nothing to it. That keeps the picture the
        // same on every run.
        e->timeScale = 1;
        figures[i]->AnimationState()->Update(moods[i].second);
        e->timeScale = 0;
    }
    rt.StepFrames(1);
    PanelTest::ExpectGolden("level_ui", "mascot_moods");
}

} // namespace
