/*
 * Checks EventDispatcher's static interface: registration, raising, removal, signature checks,
 * cleanup and listener labels. Listeners write to a journal that belongs to the test, so call
 * order is compared as a list of strings, and a log capture shows which failures were logged
 * instead of thrown. The dispatcher's state is shared by the process, so the fixture resets it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "src/app/EventDispatcher.h"
#include "src/app/EventKey.h"

namespace {

using EventUtil::EventDispatcher;
using EventUtil::EventException;

// Records every call with its arguments, through member-function listeners (the usual form).
struct Listener {
    std::vector<std::string>* journal;
    std::string name;
    void OnNone() { journal->push_back(name); }
    void OnText(const std::string& s) { journal->push_back(name + ":" + s); }
    void OnInt(int v) { journal->push_back(name + ":" + std::to_string(v)); }
    void OnThrow(const std::string&) { throw std::runtime_error("listener failed"); }
};

// A plain function cannot capture the journal, so it gets it through this global. The test has to
// set it before raising an event that FreeListener listens to.
std::vector<std::string>* g_freeJournal = nullptr;
void FreeListener() {
    g_freeJournal->push_back("free");
}

class EventDispatcherTest : public ::testing::Test {
protected:
    void SetUp() override { EventDispatcher::internal_Reset(); }
    void TearDown() override { EventDispatcher::internal_Reset(); }
    std::vector<std::string> journal;
    Engine::LogCapture log;
};

// Returns the text of the EventException that f throws, or a marker if f returns normally, so a
// missing exception fails the comparison with a readable message. Exceptions of other types pass
// through.
std::string MessageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const EventException& e) {
        return e.what();
    }
    return "(no EventException)";
}

TEST_F(EventDispatcherTest, RaisingANameNobodyListensToDoesNothing) {
    EXPECT_NO_THROW(EventDispatcher::TriggerEvent("Nobody"));
    EXPECT_NO_THROW(EventDispatcher::TriggerEvent("Nobody", 1, std::string("x")));
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(EventDispatcherTest, ListenersRunInOrderAndAFailingOneIsLoggedWhileTheRestStillRun) {
    Listener a{&journal, "A"}, b{&journal, "B"};
    EventDispatcher::AddEventListener(EventKey::AssetBundleGroupLoadSucess, &a, &Listener::OnThrow);
    EventDispatcher::AddEventListener(EventKey::AssetBundleGroupLoadSucess, &b, &Listener::OnText);
    // The literal reaches listeners that take a std::string, so text arguments are matched as
    // strings and not as character pointers.
    EventDispatcher::TriggerEvent(EventKey::AssetBundleGroupLoadSucess, "Base");
    // A threw before it could write anything, so only B's line is there; the exception itself is
    // looked for in the log.
    EXPECT_EQ(journal, std::vector<std::string>{"B:Base"});
    EXPECT_EQ(log.Count(Engine::LogType::Exception), 1);
    EXPECT_TRUE(log.Contains("listener failed"));
}

TEST_F(EventDispatcherTest, ListenersOfUpToFourArgumentsReceiveThem) {
    std::string got;
    EventDispatcher::AddEventListener("Four", [&](int a, const std::string& b, float c, bool d) {
        got = std::to_string(a) + b + std::to_string(c) + (d ? "T" : "F");
    });
    EventDispatcher::TriggerEvent("Four", 7, "x", 0.5f, true);
    // std::to_string prints a float with six decimals, which turns 0.5 into "0.500000".
    EXPECT_EQ(got, "7x0.500000T");
}

TEST_F(EventDispatcherTest, AddingAnotherSignatureFailsAndKeepsTheListeners) {
    Listener clock{&journal, "clock"}, other{&journal, "other"};
    EventDispatcher::AddEventListener(EventKey::HeartBeat, &clock, &Listener::OnNone);
    EXPECT_EQ(
        MessageOf([&] { EventDispatcher::AddEventListener(EventKey::HeartBeat, &other, &Listener::OnInt); }),
        "Try to add not correct event HeartBeat. Current type is Action, adding type is Action<int>.");
    EventDispatcher::TriggerEvent(EventKey::HeartBeat);
    EXPECT_EQ(journal, std::vector<std::string>{"clock"});
    // The refused listener must not be counted: the entry still holds just the clock.
    EXPECT_EQ(EventDispatcher::TheRouter().at("HeartBeat")->Count(), 1);
}

TEST_F(EventDispatcherTest, RaiseWithOtherArgumentTypesFails) {
    Listener l{&journal, "l"};
    EventDispatcher::AddEventListener(EventKey::HeartBeat, &l, &Listener::OnNone);
    EventDispatcher::AddEventListener("Text", &l, &Listener::OnText);
    struct Case {
        const char* name;
        std::function<void()> raise;
    } cases[] = {
        {"HeartBeat", [] { EventDispatcher::TriggerEvent(EventKey::HeartBeat, 1); }},
        {"Text", [] { EventDispatcher::TriggerEvent("Text", 1); }},
        {"Text", [] { EventDispatcher::TriggerEvent("Text"); }},
        {"Text", [] { EventDispatcher::TriggerEvent("Text", "a", "b"); }},
    };
    // The rows differ from the registered signature in different ways: an argument where none is
    // taken, a wrong type, none where one is needed, and one too many. Unlike a listener's own
    // failure, a mismatch is thrown to the caller.
    for (const auto& c : cases)
        EXPECT_EQ(MessageOf(c.raise),
                  std::string("TriggerEvent ") + c.name + " error: types of parameters are not match.");
    EXPECT_TRUE(journal.empty());
}

TEST_F(EventDispatcherTest, RemovingWithAnotherSignatureFails) {
    Listener l{&journal, "l"};
    EventDispatcher::AddEventListener("Text", &l, &Listener::OnText);
    // The text is compared character by character. It spells types as EventUtil.Action<int>,
    // whereas the error for adding says Action<int>, so the two messages cannot share one expected
    // form.
    EXPECT_EQ(MessageOf([&] { EventDispatcher::RemoveEventListener("Text", &l, &Listener::OnInt); }),
              "Remove listener Text\" failed, Current type is EventUtil.Action<std.string>, adding type is "
              "EventUtil.Action<int>.");
    // A refused removal leaves the existing registration in place.
    EXPECT_TRUE(EventDispatcher::Controller().ContainsEvent("Text"));
}

TEST_F(EventDispatcherTest, AListenerRemovedDuringARaiseStillRunsInItButNotInTheNext) {
    Listener b{&journal, "B"};
    EventDispatcher::AddEventListener("E", [&] {
        journal.push_back("A");
        EventDispatcher::RemoveEventListener("E", &b, &Listener::OnNone);
    });
    EventDispatcher::AddEventListener("E", &b, &Listener::OnNone);
    EventDispatcher::TriggerEvent("E");
    EventDispatcher::TriggerEvent("E");
    // The first raise gives A and B although A has just removed B, because that raise keeps the
    // listeners it started with; the second gives A alone. ActionBus differs here: it skips a
    // handler unbound before its turn.
    EXPECT_EQ(journal, (std::vector<std::string>{"A", "B", "A"}));
}

TEST_F(EventDispatcherTest, ListenerAddedDuringARaiseWaitsForTheNext) {
    Listener late{&journal, "late"};
    bool added = false;
    EventDispatcher::AddEventListener("E", [&] {
        journal.push_back("first");
        // The flag limits this to one registration. Without it the second raise would add late
        // again, since duplicates are kept.
        if (!added) EventDispatcher::AddEventListener("E", &late, &Listener::OnNone);
        added = true;
    });
    EventDispatcher::TriggerEvent("E");
    EventDispatcher::TriggerEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"first", "first", "late"}));
}

TEST_F(EventDispatcherTest, SameHandlerTwiceRunsTwiceAndOneRemovalLeavesOne) {
    Listener l{&journal, "l"};
    g_freeJournal = &journal;
    EventDispatcher::AddEventListener("E", &l, &Listener::OnNone);
    EventDispatcher::AddEventListener("E", &l, &Listener::OnNone);
    EventDispatcher::AddEventListener("E", &FreeListener);
    EventDispatcher::TriggerEvent("E");
    EXPECT_EQ(journal, (std::vector<std::string>{"l", "l", "free"}));

    journal.clear();
    // Removes one of the two equal registrations, not both, so a single "l" is left for the next
    // raise.
    EventDispatcher::RemoveEventListener("E", &l, &Listener::OnNone);
    EventDispatcher::RemoveEventListener("E", &FreeListener);
    EventDispatcher::TriggerEvent("E");
    EXPECT_EQ(journal, std::vector<std::string>{"l"});

    EventDispatcher::RemoveEventListener("E", &l, &Listener::OnNone);
    EXPECT_FALSE(EventDispatcher::Controller().ContainsEvent("E")) << "the last removal drops the entry";
}

TEST_F(EventDispatcherTest, RemovingAHandlerThatIsNotThereChangesNothing) {
    Listener a{&journal, "a"}, b{&journal, "b"};
    EventDispatcher::AddEventListener("E", &a, &Listener::OnNone);
    // Same method but another object, so it does not match a's registration. The next call names
    // an event that has no entry, which is no error either.
    EventDispatcher::RemoveEventListener("E", &b, &Listener::OnNone);
    EventDispatcher::RemoveEventListener("Unknown", &b, &Listener::OnNone);
    EventDispatcher::TriggerEvent("E");
    EXPECT_EQ(journal, std::vector<std::string>{"a"});
}

TEST_F(EventDispatcherTest, EmptyHandlerRegistersNothing) {
    EventDispatcher::AddEventListener("E", EventDispatcher::Handler<>());
    EXPECT_FALSE(EventDispatcher::Controller().ContainsEvent("E"));
}

TEST_F(EventDispatcherTest, CleanupKeepsOnlyPermanentNames) {
    Listener clock{&journal, "clock"}, other{&journal, "other"};
    EventDispatcher::AddEventListener(EventKey::HeartBeat, &clock, &Listener::OnNone);
    EventDispatcher::AddEventListener(EventKey::StorageInit, &other, &Listener::OnNone);
    // Begins with the permanent name but is not equal to it, so its removal shows that Cleanup
    // compares whole names.
    EventDispatcher::AddEventListener("HeartBeatX", &other, &Listener::OnNone);
    EventDispatcher::MarkAsPermanent(EventKey::HeartBeat);
    EventDispatcher::Cleanup();
    EventDispatcher::TriggerEvent(EventKey::HeartBeat);
    EventDispatcher::TriggerEvent(EventKey::StorageInit);
    EventDispatcher::TriggerEvent("HeartBeatX");
    EXPECT_EQ(journal, std::vector<std::string>{"clock"});
    // The other entries are gone from the table itself, not merely emptied of listeners.
    EXPECT_EQ(EventDispatcher::TheRouter().size(), 1u);
}

TEST_F(EventDispatcherTest, ListenerInfoNamesListenersInRegistrationOrder) {
    Listener l{&journal, "l"};
    // The last argument is a label that GetListenerInfo reports; it plays no part in which
    // function is called.
    EventDispatcher::AddEventListener("E", &l, &Listener::OnNone, "OnNone");
    EventDispatcher::AddEventListener(
        "E", [] {}, "Refresh");
    auto info = EventDispatcher::GetListenerInfo();
    EXPECT_EQ(info["E"], (std::vector<std::string>{"OnNone", "Refresh"}));
}

TEST(EventKeyTest, TextsAreTheirNamesExceptTheTwoRenamedOnes) {
    EXPECT_STREQ(EventKey::HeartBeat, "HeartBeat");
    EXPECT_STREQ(EventKey::StorageInit, "StorageInit");
    // Here the constant's name and its text differ, so a listener registered under the literal
    // "OnLevelWin" would not hear events raised with the constant.
    EXPECT_STREQ(EventKey::OnLevelWin, "OnActivityLevelWin");
    EXPECT_STREQ(EventKey::DestroyAllUI, "UIDestroyAll");
}

} // namespace
