/*
 * Checks the order in which a table-driven state machine makes, enters and leaves its states, and
 * that Locker counts its locks. Machine supplies the transition table and a factory, and each
 * state it makes writes its calls into the machine's journal. Tests set the ready flags, drive the
 * machine and compare the journal. Start must come first, since no state exists before it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "src/app/StateMachine.h"

namespace {

enum class S { A, B, C };
const char* Name(S s) {
    return s == S::A ? "A" : s == S::B ? "B" : "C";
}

// The journal and the ready flags belong to the Machine and are only pointed to, so a state must
// not be used after its machine is gone.
class Journaled : public IState<S> {
public:
    Journaled(S type, std::vector<std::string>* j, std::map<S, bool>* ready)
        : m_type(type), m_j(j), m_ready(ready) {}
    S StateType() const override { return m_type; }
    // A state missing from the map is given a false entry by operator[], so a state is not ready
    // unless a test says so.
    bool CanEnter() override { return (*m_ready)[m_type]; }
    void Enter() override { m_j->push_back(std::string("enter ") + Name(m_type)); }
    void Exit() override { m_j->push_back(std::string("exit ") + Name(m_type)); }
    void Update() override { m_j->push_back(std::string("update ") + Name(m_type)); }

private:
    S m_type;
    std::vector<std::string>* m_j;
    std::map<S, bool>* m_ready;
};

// A→B, A→C, C→A: the shape of the edge cases.
class Machine : public StateMachine<S> {
public:
    // The order of the pairs matters, as it ranks the successors: A tries B before C. The base is
    // constructed before the members below, and a virtual call from its constructor would not
    // reach this class's NewState.
    Machine() : StateMachine<S>({{S::A, S::B}, {S::A, S::C}, {S::C, S::A}}, S::A) {}
    std::vector<std::string> journal;
    std::vector<S> made;
    std::map<S, bool> ready;

protected:
    std::unique_ptr<IState<S>> NewState(S type) override {
        made.push_back(type);
        return std::make_unique<Journaled>(type, &journal, &ready);
    }
};

TEST(StateMachineTest, StatesAreMadeOnceInOrderOfFirstMentionAndNotFromTheConstructor) {
    Machine m;
    EXPECT_TRUE(m.made.empty());
    EXPECT_THROW(m.GetCurrentStateType(), std::logic_error);
    try {
        m.GetCurrentStateType();
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Current State Is Null");
    }
    m.Start();
    // Read pair by pair, the table mentions A, B, A, C, C, A. Repeats are skipped, which leaves A,
    // B, C.
    EXPECT_EQ(m.made, (std::vector<S>{S::A, S::B, S::C}));
    // A is entered although its ready flag was never set: Start does not ask CanEnter for the
    // first state.
    EXPECT_EQ(m.journal, std::vector<std::string>{"enter A"});
    EXPECT_EQ(m.GetCurrentStateType(), S::A);
}

TEST(StateMachineTest, NextStateIsTheFirstReadySuccessorInTableOrder) {
    // With both ready, B wins because its pair stands first. With none ready, the machine ends up
    // without a current state, yet no "exit A" is written, and the state column of that row is not
    // checked.
    struct Case {
        bool bReady, cReady;
        std::vector<std::string> journal;
        bool hasState;
        S state;
    } cases[] = {
        {false, true, {"enter A", "exit A", "enter C"}, true, S::C},
        {true, true, {"enter A", "exit A", "enter B"}, true, S::B},
        {false, false, {"enter A"}, false, S::A},
    };
    for (const auto& c : cases) {
        Machine m;
        m.ready[S::B] = c.bReady;
        m.ready[S::C] = c.cReady;
        m.Start();
        m.EnterNextState();
        EXPECT_EQ(m.journal, c.journal);
        EXPECT_EQ(m.CurrentState() != nullptr, c.hasState);
        if (c.hasState) {
            EXPECT_EQ(m.GetCurrentStateType(), c.state);
        }
    }
}

TEST(StateMachineTest, EnteringTheCurrentStateExitsAndReentersIt) {
    Machine m;
    m.Start();
    // Naming a state directly also skips the ready check, since A's flag is still unset here.
    m.Enter(S::A);
    m.Update();
    EXPECT_EQ(m.journal, (std::vector<std::string>{"enter A", "exit A", "enter A", "update A"}));
}

TEST(LockerTest, KeyLockedTwiceNeedsTwoUnlocks) {
    Locker<int> l;
    l.Lock(7);
    l.Lock(7);
    // Two locks less one unlock leave one, so the key still counts as locked.
    l.UnLock(7);
    EXPECT_TRUE(l.IsLock(7));
    l.UnLock(7);
    EXPECT_FALSE(l.IsLock(7));
}

} // namespace
