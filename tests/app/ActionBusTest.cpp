/*
 * Checks ActionBus through a shared journal: handlers append a line when called, and the tests
 * compare the lines with the expected order. The cases cover double binding, the payload's data,
 * changes to the bindings during a send, and a handler that throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Runtime.h"
#include "src/app/ActionBus.h"

namespace {

struct View {
    std::vector<std::string>* journal;
    std::string name;
    void OnAction(const ActionPayloadVo& p) {
        // Data is cast to int, so a View may receive only payloads with an int or with none;
        // another type would throw bad_any_cast. UpdateCoin with 5 would journal as
        // "a<UpdateCoin:5".
        std::string data = p.Data.has_value() ? ":" + std::to_string(std::any_cast<int>(p.Data)) : "";
        journal->push_back(name + "<" + p.Name + data);
    }
};

class ActionBusTest : public ::testing::Test {
protected:
    Engine::Runtime rt;
    std::vector<std::string> journal;
    View a{&journal, "a"}, b{&journal, "b"};
    ActionBus& bus = *ActionBus::Inst();
};

TEST_F(ActionBusTest, SendingWithNoHandlerDoesNothing) {
    EXPECT_NO_THROW(bus.Send("UpdateCoin", 5));
}

TEST_F(ActionBusTest, HandlerBoundTwiceIsCalledOncePerSend) {
    bus.Bind(&a, &View::OnAction);
    bus.Bind(&a, &View::OnAction);
    bus.Send("UnlockNewChapter");
    EXPECT_EQ(journal, std::vector<std::string>{"a<UnlockNewChapter"});
    // The double bind left a single entry, so this one call removes it and the second finds
    // nothing to do.
    bus.Unbind(&a, &View::OnAction);
    bus.Unbind(&a, &View::OnAction);
    bus.Send("UnlockNewChapter");
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(ActionBusTest, ValueSendCarriesTheIntAsData) {
    ActionPayloadVo got;
    bus.Bind(ActionBus::Handler([&](const ActionPayloadVo& p) { got = p; }));
    bus.Send("UpdateCoin", 25);
    EXPECT_EQ(got.Name, "UpdateCoin");
    ASSERT_EQ(got.Data.type(), typeid(int));
    EXPECT_EQ(std::any_cast<int>(got.Data), 25);
    bus.Send(ActionPayloadVo::Create("UserRegister", std::string("timeout")));
    EXPECT_EQ(std::any_cast<std::string>(got.Data), "timeout");
}

// The send walks a snapshot: binding or unbinding from inside a handler cannot break it.
TEST_F(ActionBusTest, BindingAndUnbindingDuringASendChangeOnlyLaterSends) {
    View late{&journal, "late"};
    // Unbinds b and binds late while the send is under way. In the first send b is skipped and
    // late is not yet called; in the second the repeated bind of late adds no second call.
    ActionBus::Handler first([&](const ActionPayloadVo& p) {
        journal.push_back("first<" + p.Name);
        bus.Unbind(&b, &View::OnAction);
        bus.Bind(&late, &View::OnAction);
    });
    bus.Bind(first);
    bus.Bind(&b, &View::OnAction);
    bus.Send("TaskCompleted");
    EXPECT_EQ(journal, std::vector<std::string>{"first<TaskCompleted"})
        << "b unbound before its turn is skipped";
    journal.clear();
    bus.Send("TaskCompleted");
    EXPECT_EQ(journal, (std::vector<std::string>{"first<TaskCompleted", "late<TaskCompleted"}));
}

TEST_F(ActionBusTest, HandlerUnbindingItselfDuringASendLetsTheOthersRun) {
    // Declared empty first so that the lambda can capture it by reference and, when it runs,
    // unbind the very handler it belongs to.
    ActionBus::Handler self;
    self = ActionBus::Handler([&](const ActionPayloadVo&) {
        journal.push_back("self");
        bus.Unbind(self);
    });
    bus.Bind(self);
    bus.Bind(&a, &View::OnAction);
    bus.Send("X");
    bus.Send("X");
    EXPECT_EQ(journal, (std::vector<std::string>{"self", "a<X", "a<X"}));
}

TEST_F(ActionBusTest, HandlerExceptionEndsTheSendAndReachesTheSender) {
    bus.Bind(ActionBus::Handler([](const ActionPayloadVo&) { throw std::runtime_error("boom"); }));
    bus.Bind(&a, &View::OnAction);
    EXPECT_THROW(bus.Send("X"), std::runtime_error);
    // The throwing handler was bound first, so an empty journal shows that a, bound after it, was
    // not reached.
    EXPECT_TRUE(journal.empty());
}

} // namespace
