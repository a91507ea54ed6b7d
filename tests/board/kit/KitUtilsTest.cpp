/*
 * Exercises the Utils helpers for lists, text, JSON and the display tree, together with the timing
 * classes of the kit. List and text cases work on plain values, while display tree cases construct
 * an Engine::Runtime before creating objects. Timing cases share a fixture that moves the engine
 * clock by hand, so delays pass without real waiting. Cases that use random numbers seed the
 * engine generator first, because its state is shared.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Json.h"
#include "src/board/kit/DelayedAccess.h"
#include "src/board/kit/ExecutionTimer.h"
#include "src/board/kit/Utils.h"
#include "src/board/kit/WaitWithDelay.h"

using namespace Match3;

namespace {

TEST(KitSequences, GetAnswersTheDefaultOutsideTheList) {
    const std::vector<int> numbers{4, 5, 6};
    EXPECT_EQ(Utils::Get(numbers, 2), 6);
    // Outside the list the answer is the element type's default: 0 for numbers, nullptr for
    // pointers. A caller can't tell it from a stored 0.
    EXPECT_EQ(Utils::Get(numbers, 3), 0);
    EXPECT_EQ(Utils::Get(numbers, -1), 0);
    int a = 1;
    const std::vector<int*> objects{&a, &a, &a};
    EXPECT_EQ(Utils::Get(objects, 3), nullptr);
    const std::vector<int>* missing = nullptr;
    // A null list is treated as a caller's error and throws, unlike an index out of range.
    EXPECT_THROW(Utils::Get(missing, 0), std::invalid_argument);
    const std::map<std::string, int> counts{{"a", 2}};
    EXPECT_EQ(Utils::Get(counts, std::string("a")), 2);
    EXPECT_EQ(Utils::Get(counts, std::string("b")), 0);
}

TEST(KitSequences, ListHelpers) {
    const std::vector<int> numbers{1, 2, 3, 4};
    EXPECT_TRUE(Utils::Contains(numbers, [](int n) { return n > 3; }));
    EXPECT_FALSE(Utils::Contains(numbers, [](int n) { return n > 4; }));
    EXPECT_EQ(Utils::Count(numbers, [](int n) { return n % 2 == 0; }), 2);
    std::set<int> seen{5, 6};
    EXPECT_EQ(Utils::ToList(seen), (std::vector<int>{5, 6}));
    auto counted = Utils::ToListFrom([] {
        // ToListFrom calls the outer function once to get a stepping function, then calls that
        // until it returns nullopt. The counter n lives in the inner lambda, which must be mutable
        // to advance it.
        return [n = 0]() mutable -> std::optional<int> { return n < 3 ? std::optional<int>(n++) : std::nullopt; };
    });
    EXPECT_EQ(counted, (std::vector<int>{0, 1, 2}));
    int sum = 0;
    Utils::ForEach(numbers, [&](int n) { sum += n; });
    EXPECT_EQ(sum, 10);
}

TEST(KitSequences, UnsortMovesEveryElementAndLeavesTheInputAlone) {
    Engine::Random::InitState(7);
    EXPECT_TRUE(Utils::Unsort(std::vector<int>{}).empty());
    // A single element has nowhere to go, so it is returned in place.
    EXPECT_EQ(Utils::Unsort(std::vector<int>{9}), (std::vector<int>{9}));
    // Two elements have only one arrangement in which both move, so the result is the same
    // whatever is drawn.
    for (int round = 0; round < 20; ++round) EXPECT_EQ(Utils::Unsort(std::vector<int>{1, 2}), (std::vector<int>{2, 1}));
    const std::vector<int> input{0, 1, 2, 3, 4, 5, 6, 7};
    // Repeated because a plain shuffle would often pass by luck: about 63 percent of random orders
    // of eight elements leave at least one in place.
    for (int round = 0; round < 200; ++round) {
        std::vector<int> out = Utils::Unsort(input);
        ASSERT_EQ(out.size(), input.size());
        for (size_t i = 0; i < out.size(); ++i) EXPECT_NE(out[i], input[i]) << "round " << round;
        // Eight distinct values in the result show that none was lost or doubled.
        EXPECT_EQ(std::set<int>(out.begin(), out.end()).size(), input.size());
    }
    EXPECT_EQ(input, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(KitSequences, RandomPicksFollowTheEngineSeed) {
    const std::vector<int> pool{10, 20, 30, 40};
    auto draw = [&] {
        std::vector<int> out;
        for (int i = 0; i < 50; ++i) out.push_back(Utils::GetRandom(pool));
        return out;
    };
    Engine::Random::InitState(42);
    const auto first = draw();
    Engine::Random::InitState(42);
    EXPECT_EQ(draw(), first);
    // Fifty picks that reach all four values show that neither end of the list is cut off; the
    // seed makes this repeatable.
    EXPECT_EQ(std::set<int>(first.begin(), first.end()).size(), 4u);
    EXPECT_EQ(Utils::GetRandom(std::vector<int>{}), 0);
}

TEST(KitSequences, DeepCloneIsIndependent) {
    std::vector<std::vector<int>> nested{{1}, {2, 3}};
    auto copy = Utils::DeepClone(nested);
    // The change goes into an inner list, so it would show up in nested if the clone shared its
    // inner lists.
    copy[1].push_back(4);
    EXPECT_EQ(nested[1].size(), 2u);
}

// --- the JSON writer ----------------------------------------------------------------------------

TEST(KitJson, ScalarMembersInTheRecordForm) {
    // Members are written with a space before the colon and none after it, and readers of these
    // texts may compare them literally.
    EXPECT_EQ(Utils::ObjectToJson({}), "{}");
    EXPECT_EQ(Utils::ObjectToJson({JsonMember::Int("ID", 12), JsonMember::Int("number", 3), JsonMember::Text("path", "")}),
              R"({"ID" :12,"number" :3,"path" :""})");
    // Booleans are spelled True and False, a whole float loses its fraction, so 2.f becomes 2, and
    // an enum is written as its quoted name.
    EXPECT_EQ(Utils::ObjectToJson({JsonMember::Bool("on", true), JsonMember::Bool("off", false),
                                   JsonMember::Float("f", 0.5f), JsonMember::Float("g", 2.f),
                                   JsonMember::Enum("color", "Red")}),
              R"({"on" :True,"off" :False,"f" :0.5,"g" :2,"color" :"Red"})");
    // A Json member is inserted as it stands, without quotes or escaping, so its text must already
    // be complete JSON.
    EXPECT_EQ(Utils::ObjectToJson({JsonMember::Json("goal", R"({"count" :3})")}), R"({"goal" :{"count" :3}})");
}

// Texts are escaped, so a designer's quote stays a text instead of being taken for nested JSON.
TEST(KitJson, TextsWithQuotesAreEscapedAndTheObjectStaysJson) {
    const std::string out = Utils::ObjectToJson({JsonMember::Text("name", "say \"hi\"\\\n")});
    EXPECT_EQ(out, R"({"name" :"say \"hi\"\\\n"})");
    // Reading the text back proves that quote, backslash and line break survive the round trip.
    Engine::Json parsed = Engine::Json::parse(out);
    EXPECT_EQ(parsed["name"].get<std::string>(), "say \"hi\"\\\n");
}

TEST(KitText, NameFormat) {
    // The prefix is cut first and the suffix after it, then a space goes before each inner capital
    // if asked for. A prefix that is not there leaves the text as it is, and a run of capitals is
    // split too: ABTest becomes A B Test.
    EXPECT_EQ(Utils::NameFormat("GoalCollectRed", "Goal", "", true), "Collect Red");
    EXPECT_EQ(Utils::NameFormat("GoalCollectRed", "Goal", "Red", false), "Collect");
    EXPECT_EQ(Utils::NameFormat("CollectRed", "Goal", "", false), "CollectRed");
    EXPECT_EQ(Utils::NameFormat("ABTest"), "A B Test");
    EXPECT_EQ(Utils::NameFormat(""), "");
}

// --- display tree ---------------------------------------------------------------------------------

TEST(KitDisplayTree, ChildrenInIndexOrderDepthFirst) {
    Engine::Runtime rt;
    auto* root = Engine::GameObject::Create("root");
    auto* a = Engine::GameObject::Create("a", root);
    Engine::GameObject::Create("a1", a);
    Engine::GameObject::Create("b", root);
    auto names = [](const std::vector<Engine::Transform*>& list) {
        std::vector<std::string> out;
        for (auto* t : list) out.push_back(t->gameObject()->Name());
        return out;
    };
    EXPECT_EQ(names(Utils::AllChild(root->transform(), false)), (std::vector<std::string>{"a", "b"}));
    // a1 comes before b because a child's own children are visited before its next sibling.
    EXPECT_EQ(names(Utils::AllChild(root->transform(), true)), (std::vector<std::string>{"a", "a1", "b"}));
    EXPECT_EQ(names(Utils::AndAllChild(root->transform(), true)), (std::vector<std::string>{"root", "a", "a1", "b"}));
}

// Handing a child back takes it out of its parent at once; every child still goes.
TEST(KitDisplayTree, DestroyChildsReachesEveryChild) {
    Engine::Runtime rt;
    auto* root = Engine::GameObject::Create("root");
    auto* pool = Engine::GameObject::Create("pool");
    for (int i = 0; i < 5; ++i) Engine::GameObject::Create("c" + std::to_string(i), root);
    // As the pool does: the child leaves its parent at once.
    Utils::DestroyChilds(root, [&](Engine::GameObject* child) { child->SetParent(pool); });
    // The handler shrinks the child list during the walk. A loop counting upwards over the live
    // list would move c0, c2 and c4 and leave c1 and c3 behind.
    EXPECT_EQ(root->ChildCount(), 0);
    EXPECT_EQ(pool->ChildCount(), 5);
    Utils::DestroyChilds(pool);
    // Without a handler the children are counted only after a frame has run, which lets the engine
    // complete the destruction.
    rt.StepFrames(1);
    EXPECT_EQ(pool->ChildCount(), 0);
}

// --- timing ---------------------------------------------------------------------------------------

class KitTiming : public ::testing::Test {
protected:
    // Advances the engine clock by whole frames of `seconds`.
    void Advance(double seconds) { rt.StepFrames(1, seconds); }
    // gtest builds a new fixture object for each test, so every timing case starts with its own
    // engine.
    Engine::Runtime rt;
};

TEST_F(KitTiming, DelayedAccessGrantsOncePerDelay) {
    // With true the delay already runs from construction, so the first access is refused until 2
    // seconds have passed.
    DelayedAccess gate(2, true);
    EXPECT_FALSE(gate.GetAccess());
    Advance(1.9);
    EXPECT_FALSE(gate.GetAccess());
    Advance(0.1);
    // 1.9 + 0.1 reaches the delay exactly, and that is enough. The grant starts the next delay, so
    // asking again at once is refused.
    EXPECT_TRUE(gate.GetAccess());
    EXPECT_FALSE(gate.GetAccess());
    Advance(1.5);
    EXPECT_FALSE(gate.GetAccess());
    // Only 1.5 of the 2 seconds have passed; Break drops the rest, but for one access only.
    gate.Break();
    EXPECT_TRUE(gate.GetAccess());
    EXPECT_FALSE(gate.GetAccess());
}

TEST_F(KitTiming, DelayedAccessOfATinyDelayAlwaysGrants) {
    DelayedAccess gate(0.0004f, false);
    // A delay this small is stored as a span of 0, so no time has to pass between grants.
    EXPECT_EQ(gate.timeSpan(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(gate.GetAccess());
    DelayedAccess later(1, false);
    EXPECT_TRUE(later.GetAccess()) << "not started from this moment: the first access is granted";
    EXPECT_FALSE(later.GetAccess());
}

TEST(KitWait, TheConditionMustHoldWithoutABreakForLongerThanTheDelay) {
    bool condition = true;
    WaitWithDelay wait([&] { return condition; }, 0.5f);
    struct Step {
        double now;
        bool condition;
        bool keepWaiting;
    };
    // The hold that begins at 0.0 is lost at 0.31 and starts again at 0.4. At 0.9 exactly 0.5 s
    // have passed, which is not yet longer than the delay, so the wait ends at 0.91.
    const std::vector<Step> steps = {
        {0.0, true, true},  {0.3, true, true},  {0.31, false, true}, // broken after 0.3 s
        {0.4, true, true},  {0.9, true, true},                        // exactly the delay: not yet
        {0.91, true, false},
    };
    for (const auto& s : steps) {
        condition = s.condition;
        EXPECT_EQ(wait.KeepWaiting(s.now), s.keepWaiting) << "at " << s.now;
    }
}

// An empty component, needed only because coroutines are started on a component.
struct Host : Engine::Component {};

TEST_F(KitTiming, WaitWithDelayRoutineFollowsGameTime) {
    auto* host = Engine::GameObject::Create("host")->AddComponent<Host>();
    bool done = false;
    bool ready = false;
    // The lambda stays in a named variable because the coroutine reaches its captures through the
    // lambda object; with a temporary they would dangle after the first suspension.
    auto routine = [&]() -> Engine::Routine {
        co_await WaitWithDelay::Until([&] { return ready; }, 0.25f);
        done = true;
    };
    host->StartCoroutine(routine());
    // A full second passes while the condition is false, and none of it may count towards the
    // delay.
    for (int i = 0; i < 10; ++i) Advance(0.1);
    EXPECT_FALSE(done);
    ready = true;
    Advance(0.1);
    Advance(0.1);
    // The condition has held for at most two frames, 0.2 s, which is below 0.25.
    EXPECT_FALSE(done);
    for (int i = 0; i < 3; ++i) Advance(0.1);
    EXPECT_TRUE(done);
}

TEST_F(KitTiming, ExecutionTimerReport) {
    ExecutionTimer plain("Load");
    Advance(0.25);
    EXPECT_EQ(plain.Report(), "Load: 250 ms.");
    // Starts at 0.25 s on the engine clock, and the total of 750 ms shows that the earlier time is
    // not included.
    ExecutionTimer timer("Build");
    Advance(0.5);
    timer.Flash("slots");
    Advance(0.25);
    // A checkpoint without a name gets a numbered one. Each checkpoint reports the time since the
    // previous one, here 250 ms, not the time since the start.
    timer.Flash();
    EXPECT_EQ(timer.Dispose(), "Build:\nTotal: 750 ms.\nslots: 500 ms.\nCheckpoint1: 250 ms.");
}

} // namespace
