/*
 * Tests the state machine that chooses the mascot's animation during a level. Bus events, together
 * with the moves and the mode held by the rule, take it from state to state. Each state asks for
 * its animation through playAnim, which a spy records along with the finish callback, so a test
 * decides when a one-shot ends. The table tests need just a runtime and a machine, while the
 * fixture adds a session with a rule, an open goal and a move count. That session and its hooks
 * are global and are cleared after each fixture test.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "IdleRule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "src/app/EventManager.h"
#include "src/board/design/LevelDesign.h"
#include "src/level_ui/LevelAnimStateMachine.h"
#include "src/level_ui/LevelScreens.h"
#include "src/rules/LevelRule.h"
#include "src/rules/RuleLoader.h"
#include "src/rules/RuleSeams.h"
#include "src/rules/SessionInfo.h"
#include "tests/level_ui/hud/FakeGoal.h"

namespace {

using LevelAnim::eStateType;
using Match3::PlayingMode;
using Match3::SessionInfo;

// What the machine asked the mascot to play, with the one-shot callbacks kept to finish by hand.
struct MascotSpy {
    struct Play {
        std::string name;
        bool loop;
    };
    std::vector<Play> plays;
    // Runs parallel to plays: entry i came with play i, and it is an empty function when that play
    // was a loop.
    std::vector<std::function<void()>> finishes;
    // The returned function captures this, so the spy must be alive and in the same place whenever
    // a machine plays something.
    LevelAnimStateMachine::PlayAnim Player() {
        return [this](const std::string& name, bool loop, std::function<void()> finished) {
            plays.push_back({name, loop});
            finishes.push_back(std::move(finished));
        };
    }
    std::string Last() const { return plays.empty() ? "" : plays.back().name; }
    // Ends the latest animation as the mascot would.
    void FinishLast() {
        // Does nothing when nothing was played or the latest play brought no callback, so the
        // animation table can call it for every state.
        if (!finishes.empty() && finishes.back()) finishes.back()();
    }
};

// The machine with its state factory in reach.
class OpenMachine : public LevelAnimStateMachine {
public:
    using LevelAnimStateMachine::NewState;
};

// The machine comes back not started and without a current state; the caller goes on with Enter or
// StartMachine.
OpenMachine* MakeMachine(MascotSpy& spy) {
    auto* machine = Engine::GameObject::Create("mood")->AddComponent<OpenMachine>();
    machine->playAnim = spy.Player();
    return machine;
}

// A level being played with one open goal, 12 moves, in Wait.
class MascotMood : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before the session is made, because the session gets its rule from this
        // loader and Rule() is used right after.
        Match3::RuleLoader::load = [] {
            return Engine::GameObject::Create("rule")->AddComponent<LevelUiTest::IdleRule>();
        };
        Match3::LevelDesign design;
        design.SetWidth(1);
        design.SetHeight(1);
        design.movesCount = 12;
        SessionInfo::current = std::make_unique<SessionInfo>(design);
        // The goal has to be open for the fear tests: once every goal is met, a low move count
        // leaves the mood alone.
        SessionInfo::current->goals = {HudTest::MakeGoal("crates", 1, 4)};
        Rule()->mode = PlayingMode::Wait;
        machine = MakeMachine(spy);
    }
    void TearDown() override {
        SessionInfo::current.reset();
        SessionInfo::GoalIsComplete = nullptr;
        Match3::RuleLoader::load = nullptr;
    }
    Match3::LevelRule* Rule() { return SessionInfo::current->rule.Get(); }
    // The event is fired without a number, so the new count must already be on the rule when the
    // handlers run.
    void Moves(int left) {
        Rule()->RemainMoves = left;
        EventManager::Fire(EventManagerType::MoveCountChange);
    }
    eStateType State() const { return machine->GetCurrentStateType(); }

    Engine::Runtime rt;
    MascotSpy spy;
    OpenMachine* machine = nullptr;
};

TEST(MascotMoodTable, EveryStateLeadsBackToIdleAndIdleToEnd) {
    struct Row {
        eStateType from, to;
    };
    const std::vector<Row> rows = {{eStateType::Win, eStateType::Idle},        {eStateType::Look, eStateType::Idle},
                                   {eStateType::Fail, eStateType::Idle},       {eStateType::Last5Moevs, eStateType::Idle},
                                   {eStateType::UseBooster, eStateType::Idle}, {eStateType::Idle, eStateType::End},
                                   {eStateType::End, eStateType::Idle}};
    // The order of the rows is compared as well as their content. Each row is then run on a live
    // machine, so the table and what EnterNextState does cannot drift apart.
    const auto& table = LevelAnimStateMachine::GameStateRelations();
    ASSERT_EQ(table.size(), rows.size());
    Engine::Runtime rt;
    MascotSpy spy;
    OpenMachine& machine = *MakeMachine(spy);
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i) + " " + LevelAnim::ToString(rows[i].from));
        EXPECT_EQ(table[i].FromState, rows[i].from);
        EXPECT_EQ(table[i].ToState, rows[i].to);
        // Sets the starting state whatever the row before left behind, so the rows do not depend
        // on each other.
        machine.Enter(rows[i].from);
        machine.EnterNextState();
        EXPECT_EQ(machine.GetCurrentStateType(), rows[i].to);
    }
}

TEST(MascotMoodTable, EachValueHasItsStateAndAnyOtherIsRefused) {
    Engine::Runtime rt;
    MascotSpy spy;
    OpenMachine& machine = *MakeMachine(spy);
    // The states have the values 0 to 6, which makes 7 the first value past the end for the
    // refusal below.
    for (int v = 0; v <= 6; ++v) {
        SCOPED_TRACE("value " + std::to_string(v));
        auto state = machine.NewState(static_cast<eStateType>(v));
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->StateType(), static_cast<eStateType>(v));
        EXPECT_TRUE(state->CanEnter());
    }
    try {
        machine.NewState(static_cast<eStateType>(7));
        ADD_FAILURE() << "no error for 7";
    } catch (const std::invalid_argument& e) {
        EXPECT_EQ(std::string(e.what()), "Error State Type: 7");
    }
    // Not started: no state is current.
    try {
        (void)machine.GetCurrentStateType();
        ADD_FAILURE() << "a state was current before the start";
    } catch (const std::logic_error& e) {
        EXPECT_EQ(std::string(e.what()), "Current State Is Null");
    }
}

// Each state asks the mascot for its animation; the three one-shots move on once played.
TEST(MascotMoodTable, EachStatePlaysItsAnimation) {
    struct Case {
        eStateType state;
        const char* anim; // "" when the state plays nothing
        bool loop;
        // Where the machine stands after FinishLast. Loops and silent states have no callback to
        // run and so stay put: Last5Moevs remains, while Look falls back to Idle.
        eStateType afterFinish;
    };
    const std::vector<Case> cases = {
        {eStateType::Idle, "Idle", true, eStateType::Idle},
        {eStateType::Look, "Look", false, eStateType::Idle},
        {eStateType::UseBooster, "Fighting", false, eStateType::Idle},
        {eStateType::Win, "Excited", false, eStateType::Idle},
        {eStateType::Last5Moevs, "Feared_Loop", true, eStateType::Last5Moevs},
        {eStateType::Fail, "", false, eStateType::Fail},
        {eStateType::End, "", false, eStateType::End},
    };
    Engine::Runtime rt;
    for (const Case& c : cases) {
        SCOPED_TRACE(LevelAnim::ToString(c.state));
        // A new spy and machine for each case keep the play count at one, so index 0 is this
        // state's play.
        MascotSpy spy;
        OpenMachine& machine = *MakeMachine(spy);
        machine.Enter(c.state);
        if (*c.anim) {
            ASSERT_EQ(spy.plays.size(), 1u);
            EXPECT_EQ(spy.plays[0].name, c.anim);
            EXPECT_EQ(spy.plays[0].loop, c.loop);
            // A one-shot must bring a callback and a loop must not: for Idle both sides are false,
            // for Look both are true.
            EXPECT_EQ(static_cast<bool>(spy.finishes[0]), !c.loop);
        } else {
            EXPECT_TRUE(spy.plays.empty());
        }
        spy.FinishLast();
        EXPECT_EQ(machine.GetCurrentStateType(), c.afterFinish);
    }
}

TEST_F(MascotMood, StartsIdleAndFollowsTheBoard) {
    machine->StartMachine();
    EXPECT_EQ(State(), eStateType::Idle);
    EXPECT_EQ(spy.Last(), "Idle");
    EXPECT_TRUE(machine->Listening());

    struct Step {
        const char* what;
        std::function<void()> act;
        eStateType state;
        const char* lastAnim;
    };
    // The event type is captured by value, since the step runs long after this helper has
    // returned.
    auto fire = [](EventManagerType t) { return [t] { EventManager::Fire(t); }; };
    // The steps share one machine and each starts from the state the last one left, so their order
    // matters. Fear begins below 6: 6 keeps Idle, 5 brings Last5Moevs and 9 ends it. A bomb tap
    // overrides it with Look, and the next change, at 2, brings it back.
    const std::vector<Step> steps = {
        {"6 moves left", [&] { Moves(6); }, eStateType::Idle, "Idle"},
        {"6 to 5", [&] { Moves(5); }, eStateType::Last5Moevs, "Feared_Loop"},
        {"4 stays afraid", [&] { Moves(4); }, eStateType::Last5Moevs, "Feared_Loop"},
        {"five bought: 9", [&] { Moves(9); }, eStateType::Idle, "Idle"},
        {"8", [&] { Moves(8); }, eStateType::Idle, "Idle"},
        {"3", [&] { Moves(3); }, eStateType::Last5Moevs, "Feared_Loop"},
        {"a bomb tap", fire(EventManagerType::ClickBomb), eStateType::Look, "Look"},
        {"the next change below 6", [&] { Moves(2); }, eStateType::Last5Moevs, "Feared_Loop"},
        {"a booster launched", fire(EventManagerType::BoosterLaunch), eStateType::UseBooster, "Fighting"},
        {"the level complete", fire(EventManagerType::LevelComplete), eStateType::Win, "Excited"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(State(), s.state);
        EXPECT_EQ(spy.Last(), s.lastAnim);
    }
    // Staying afraid from 5 to 4 did not replay the loop.
    int feared = 0;
    // Each match adds 1. The loop starts at 5, at 3 and at 2, so the total is 3; a replay at 4
    // would make it 4.
    for (const auto& p : spy.plays) feared += p.name == "Feared_Loop";
    EXPECT_EQ(feared, 3);
}

TEST_F(MascotMood, TheBonusPhaseAndTheWonLevelLeaveTheMoodAlone) {
    machine->StartMachine();
    for (PlayingMode mode : {PlayingMode::Bonus, PlayingMode::YouWin}) {
        SCOPED_TRACE(Match3::ToString(mode));
        Rule()->mode = mode;
        // In Wait a count of 3 would cause fear. Idle must survive both modes, because the second
        // round starts from what the first one left.
        Moves(3);
        EXPECT_EQ(State(), eStateType::Idle);
    }
    // Afraid, then the bonus phase counts the moves up: still afraid.
    Rule()->mode = PlayingMode::Wait;
    Moves(4);
    Rule()->mode = PlayingMode::Bonus;
    // In Wait a rise to 8 would calm the mascot; here the change is ignored and the fear stays.
    Moves(8);
    EXPECT_EQ(State(), eStateType::Last5Moevs);
}

TEST_F(MascotMood, FewMovesWithEveryGoalMetAreNoCauseForFear) {
    machine->StartMachine();
    // Makes the crates goal count as met although its own count is still open. TearDown clears the
    // hook.
    SessionInfo::GoalIsComplete = [](Match3::ILevelGoal*) { return true; };
    Moves(5);
    EXPECT_EQ(State(), eStateType::Idle);
    Moves(2);
    EXPECT_EQ(State(), eStateType::Idle);
}

TEST_F(MascotMood, AOneShotThatEndsAfterTheMoodMovedOnChangesNothing) {
    machine->StartMachine();
    EventManager::Fire(EventManagerType::ClickBomb);
    // Kept aside because the fear loop played next becomes the latest entry, and FinishLast would
    // no longer reach this callback.
    auto lookFinished = spy.finishes.back();
    Moves(4);
    ASSERT_EQ(State(), eStateType::Last5Moevs);
    lookFinished();
    EXPECT_EQ(State(), eStateType::Last5Moevs);
    // A finish that reaches a machine already gone does nothing either.
    EventManager::Fire(EventManagerType::BoosterLaunch);
    auto fightFinished = spy.finishes.back();
    Engine::Object::Destroy(machine->gameObject());
    // A frame has to pass so that the destruction is carried out; the callback is then run against
    // a machine that no longer exists.
    rt.StepFrames(1);
    fightFinished();
}

TEST_F(MascotMood, ExitStopsFollowingTheBoard) {
    machine->StartMachine();
    machine->Exit();
    EXPECT_FALSE(machine->Listening());
    Moves(3);
    EventManager::Fire(EventManagerType::ClickBomb);
    // The state can still be read after Exit; neither the low count nor the bomb tap has changed
    // it.
    EXPECT_EQ(State(), eStateType::Idle);
    using Method = void (LevelAnimStateMachine::*)(const std::any&);
    const std::vector<std::pair<EventManagerType, Method>> handlers = {
        {EventManagerType::MoveCountChange, &LevelAnimStateMachine::OnMoveCountChange},
        {EventManagerType::BoosterLaunch, &LevelAnimStateMachine::OnBoosterLaunch},
        {EventManagerType::LevelComplete, &LevelAnimStateMachine::OnLevelComplete},
        {EventManagerType::ClickBomb, &LevelAnimStateMachine::OnClickBomb}};
    LevelAnimStateMachine* target = machine;
    // Asks the bus for exactly this object and method, so a handler left registered shows up even
    // if it would do nothing when called.
    for (const auto& [key, method] : handlers) EXPECT_FALSE(EventManager::Check(key, EventManager::Handler(target, method)));
}

// The rule makes the machine through the level screens' seam, on its own object, and leaves it at the
// session's end; an object destroyed without that end stops the machine too.
TEST_F(MascotMood, TheRulesSeamMakesStartsAndLeavesTheMachine) {
    // Fills the global rule seams. The Reset on the last line of the test undoes this, as the
    // fixture's TearDown does not touch them.
    LevelScreens::Install();
    Match3::RuleSeams& seams = Match3::RuleSeams::Get();
    Engine::Handle<Engine::Component> made = seams.startAnimStateMachine(Rule());
    auto* ruleMachine = dynamic_cast<LevelAnimStateMachine*>(made.Get());
    ASSERT_NE(ruleMachine, nullptr);
    EXPECT_EQ(ruleMachine->gameObject(), Rule()->gameObject());
    EXPECT_TRUE(ruleMachine->Listening());
    EXPECT_EQ(ruleMachine->GetCurrentStateType(), eStateType::Idle);
    Moves(5);
    EXPECT_EQ(ruleMachine->GetCurrentStateType(), eStateType::Last5Moevs);
    // A handle can be asked whether the component still lives, which the raw pointer cannot once
    // the machine is destroyed.
    Engine::Handle<Engine::Component> first(ruleMachine);
    seams.exitAnimStateMachine(ruleMachine);
    EXPECT_FALSE(ruleMachine->Listening());
    rt.StepFrames(1);
    EXPECT_FALSE(first.IsAlive()) << "a level's machine must not stay on the pooled rule object";
    // The component is gone while the rule's object lives on, so the next level can add a machine
    // of its own, as happens below.
    EXPECT_EQ(Rule()->gameObject()->GetComponent<LevelAnimStateMachine>(), nullptr);

    Engine::Handle<Engine::Component> second = seams.startAnimStateMachine(Rule());
    ASSERT_TRUE(second.IsAlive());
    // Only the component is destroyed and the exit seam is not called, so the machine has to take
    // itself off the bus.
    Engine::Object::Destroy(second.Get());
    rt.StepFrames(1);
    EXPECT_FALSE(second.IsAlive());
    Moves(4); // nothing reaches the machine that went with its component
    Match3::RuleSeams::Reset();
}

} // namespace
