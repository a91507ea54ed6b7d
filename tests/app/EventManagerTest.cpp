/*
 * Checks subscribing, delivery and error reporting through the static EventManager calls. Handlers
 * append their name, plus an int argument if one was fired, to a journal owned by the fixture, so
 * one vector comparison proves who ran and in what order. Each fixture test has its own runtime
 * and log capture, and refused calls show up in that log. The last test leaves the runtime out to
 * pin down what the same calls do without it.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "src/app/EventManager.h"

namespace {

// Stands in for a subscriber object. Its address and the member function together identify a
// registration, so the same Handler must stay in place between Subscribe and Unsubscribe.
struct Handler {
    std::vector<std::string>* journal;
    std::string name;
    void On(const std::any& arg) {
        // An empty any means the event was fired without an argument and gives just the name;
        // Fire(key, 4) gives "a:4". An argument that is not exactly an int makes any_cast throw.
        journal->push_back(arg.has_value() ? name + ":" + std::to_string(std::any_cast<int>(arg)) : name);
    }
    void Throw(const std::any&) {
        journal->push_back(name);
        throw std::runtime_error("handler failed");
    }
};

class EventManagerTest : public ::testing::Test {
protected:
    Engine::Runtime rt;
    Engine::LogCapture log;
    // Declared before the handlers because they keep its address, so it is built first and
    // destroyed last.
    std::vector<std::string> journal;
    Handler a{&journal, "a"}, b{&journal, "b"}, c{&journal, "c"};
};

TEST_F(EventManagerTest, FiringAKeyNobodySubscribedDoesNothing) {
    EventManager::Fire(EventManagerType::ScoreChange);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventManagerTest, DuplicateSubscriptionIsRefusedWithOneErrorLine) {
    EventManager::Subscribe(EventManagerType::ClickSlot, &a, &Handler::On);
    EventManager::Subscribe(EventManagerType::ClickSlot, &a, &Handler::On);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("Subscribe same handler by key : ClickSlot"));
    EventManager::Fire(EventManagerType::ClickSlot, 4);
    // A single "a:4" shows that the second Subscribe added nothing and the first stayed in force.
    EXPECT_EQ(journal, std::vector<std::string>{"a:4"});
}

TEST_F(EventManagerTest, SameHandlerUnderTwoKeysIsTwoRegistrations) {
    EventManager::Subscribe(EventManagerType::ClickSlot, &a, &Handler::On);
    EventManager::Subscribe(EventManagerType::ClickBomb, &a, &Handler::On);
    EventManager::Fire(EventManagerType::ClickSlot);
    EventManager::Fire(EventManagerType::ClickBomb);
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "a"}));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventManagerTest, UnsubscribingTheLastHandlerDropsTheKey) {
    EventManager::Subscribe(EventManagerType::LifeChanged, &a, &Handler::On);
    EventManager::Unsubscribe(EventManagerType::LifeChanged, &a, &Handler::On);
    // Check takes a Handler value, so one rebuilt from the same object and method has to compare
    // equal to the one subscribed earlier.
    EXPECT_FALSE(EventManager::Check(EventManagerType::LifeChanged, EventManager::Handler(&a, &Handler::On)));
    EventManager::Fire(EventManagerType::LifeChanged);
    EXPECT_TRUE(journal.empty());

    EventManager::Unsubscribe(EventManagerType::LifeChanged, &a, &Handler::On);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 0) << "no list: nothing to report";
    // With b subscribed the key has a list again, so removing a now misses inside an existing
    // list, and that case is logged.
    EventManager::Subscribe(EventManagerType::LifeChanged, &b, &Handler::On);
    EventManager::Unsubscribe(EventManagerType::LifeChanged, &a, &Handler::On);
    EXPECT_TRUE(log.Contains("LifeChanged")) << "a handler not in the list is reported by key";
}

TEST_F(EventManagerTest, UnsubscribeKeyDropsAllItsHandlers) {
    EventManager::Subscribe(EventManagerType::BoosterSelected, &a, &Handler::On);
    EventManager::Subscribe(EventManagerType::BoosterSelected, &b, &Handler::On);
    EventManager::Unsubscribe(EventManagerType::BoosterSelected);
    EventManager::Fire(EventManagerType::BoosterSelected, 1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventManagerTest, HandlerUnsubscribedDuringFireStillRunsInThatDelivery) {
    // A lambda has no object and method pair to name it, so it is wrapped in a Handler directly.
    // It is subscribed before b and therefore runs first.
    EventManager::Subscribe(EventManagerType::MoveCountChange, EventManager::Handler([&](const std::any&) {
                                journal.push_back("first");
                                EventManager::Unsubscribe(EventManagerType::MoveCountChange, &b,
                                                          &Handler::On);
                            }));
    EventManager::Subscribe(EventManagerType::MoveCountChange, &b, &Handler::On);
    EventManager::Fire(EventManagerType::MoveCountChange);
    EventManager::Fire(EventManagerType::MoveCountChange);
    // The first Fire gives "first" and "b", since removing b does not touch the delivery already
    // under way. The second Fire finds b gone and adds just "first".
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "b", "first"}));
}

TEST_F(EventManagerTest, ThrowingHandlerEndsTheDeliveryAndReachesTheFirer) {
    EventManager::Subscribe(EventManagerType::LevelComplete, &a, &Handler::On);
    EventManager::Subscribe(EventManagerType::LevelComplete, &b, &Handler::Throw);
    EventManager::Subscribe(EventManagerType::LevelComplete, &c, &Handler::On);
    EXPECT_THROW(EventManager::Fire(EventManagerType::LevelComplete), std::runtime_error);
    // Throw writes its name before throwing, so b is in the journal, while c, subscribed after it,
    // is never reached.
    EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));
}

TEST_F(EventManagerTest, ShowEventLogWritesEveryFire) {
    EventManager::Inst()->ShowEventLog = true;
    // Nobody is subscribed to this key, so the line is written for the fire itself and does not
    // depend on a delivery.
    EventManager::Fire(EventManagerType::LevelBonus);
    EXPECT_TRUE(log.Contains("EventManager Fire Event : LevelBonus"));
}

TEST(EventManagerNoRuntime, EveryOperationReportsTheMissingInstance) {
    Engine::LogCapture log;
    std::vector<std::string> journal;
    Handler a{&journal, "a"};
    EventManager::Subscribe(EventManagerType::ClickSlot, &a, &Handler::On);
    EventManager::Fire(EventManagerType::ClickSlot);
    EXPECT_FALSE(EventManager::Check(EventManagerType::ClickSlot, EventManager::Handler(&a, &Handler::On)));
    // One error each from Subscribe, Fire and Check; Check also answers false instead of throwing.
    EXPECT_EQ(log.Count(Engine::LogType::Error), 3);
    EXPECT_TRUE(log.Contains("EventManager did not init"));
}

} // namespace
