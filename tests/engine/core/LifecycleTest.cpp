/*
 * Checks the order in which components receive their hooks, by having them write each call into a
 * journal that is compared with the expected list. The table of cases covers creation, activation,
 * enabling, destruction and application notices, each on a fresh runtime and object. The separate
 * tests after it cover fixed steps, exceptions, and objects destroyed while hooks are running. A
 * journal is declared before its Runtime, so hooks that run during teardown still have somewhere
 * to write.
 */
#include <gtest/gtest.h>

#include <functional>

#include "RecorderComponent.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

using namespace Engine;
using Journal = std::vector<std::string>;

namespace {

struct HookCase {
    const char* name;
    // Acts on a fresh object and the runtime; returns nothing, the journal tells.
    std::function<void(Runtime&, GameObject*, Journal&)> act;
    Journal expected;
};

// GoogleTest finds this overload through the argument's type and prints the case name in failure
// messages instead of raw bytes.
void PrintTo(const HookCase& c, std::ostream* os) { *os << c.name; }

class HookOrder : public ::testing::TestWithParam<HookCase> {};

TEST_P(HookOrder, FollowsEngineOrder) {
    Journal journal;
    Runtime rt; // after the journals its components write to
    GameObject* go = GameObject::Create("probe");
    GetParam().act(rt, go, journal);
    EXPECT_EQ(journal, GetParam().expected);
}

RecorderComponent* AddRecorder(GameObject* go, Journal& j) {
    auto* r = go->AddComponent<RecorderComponent>(&j);
    // Fixed steps follow their own interval and need not fall once in each frame, so they would
    // clutter the expected lists. Awake and OnEnable have already run inside AddComponent by now.
    r->recordFixed = false;
    return r;
}

INSTANTIATE_TEST_SUITE_P(
    Lifecycle, HookOrder,
    ::testing::Values(
        HookCase{"AwakeAndEnableRunInsideAddComponent",
                 [](Runtime&, GameObject* go, Journal& j) {
                     AddRecorder(go, j);
                     // Marks the moment AddComponent came back; both hooks must stand before it in
                     // the journal.
                     j.push_back("returned");
                 },
                 {"Awake", "OnEnable", "returned"}},
        HookCase{"StartBeforeFirstUpdateThenLateUpdate",
                 [](Runtime& rt, GameObject* go, Journal& j) {
                     AddRecorder(go, j);
                     rt.StepFrames(2);
                 },
                 {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "Update", "LateUpdate"}},
        HookCase{"InactiveObjectDefersAwakeUntilActivated",
                 [](Runtime& rt, GameObject* go, Journal& j) {
                     go->SetActive(false);
                     AddRecorder(go, j);
                     // A frame passes with the object inactive, and nothing may be written before
                     // the activate mark.
                     rt.StepFrames(1);
                     j.push_back("activate");
                     // Start is missing from the expected list because no frame follows the
                     // activation.
                     go->SetActive(true);
                 },
                 {"activate", "Awake", "OnEnable"}},
        HookCase{"DestroyIsDeferredToEndOfFrame",
                 [](Runtime& rt, GameObject* go, Journal& j) {
                     AddRecorder(go, j);
                     rt.StepFrames(1);
                     Object::Destroy(go);
                     j.push_back("requested");
                     // The object still gets a full Update and LateUpdate in this frame, and only
                     // then OnDisable and OnDestroy.
                     rt.StepFrames(1);
                 },
                 {"Awake", "OnEnable", "Start", "Update", "LateUpdate", "requested", "Update", "LateUpdate",
                  "OnDisable", "OnDestroy"}},
        HookCase{"DisabledBeforeFirstFrameStartsOnlyWhenEnabled",
                 [](Runtime& rt, GameObject* go, Journal& j) {
                     auto* r = AddRecorder(go, j);
                     r->SetEnabled(false);
                     // Start needs an enabled component at the start of a frame, so this frame
                     // adds nothing. It comes in the next one, while Awake is not repeated.
                     rt.StepFrames(1);
                     r->SetEnabled(true);
                     rt.StepFrames(1);
                 },
                 {"Awake", "OnEnable", "OnDisable", "OnEnable", "Start", "Update", "LateUpdate"}},
        HookCase{"DeactivatingParentDisablesChild",
                 [](Runtime&, GameObject* go, Journal& j) {
                     GameObject* child = GameObject::Create("child", go);
                     AddRecorder(child, j);
                     go->SetActive(false);
                     // The child's own active flag was never changed, so it comes back with its
                     // parent, through OnEnable but without a second Awake.
                     go->SetActive(true);
                 },
                 {"Awake", "OnEnable", "OnDisable", "OnEnable"}},
        HookCase{"NeverAwokenComponentGetsNoOnDestroy",
                 [](Runtime& rt, GameObject* go, Journal& j) {
                     go->SetActive(false);
                     AddRecorder(go, j);
                     // Awake never ran on the inactive object, so there is nothing for OnDestroy
                     // to pair with and the journal stays empty.
                     Object::Destroy(go);
                     rt.StepFrames(1);
                 },
                 {}},
        HookCase{"PauseFocusAndQuitNotices",
                 [](Runtime& rt, GameObject* go, Journal& j) {
                     AddRecorder(go, j);
                     // Drops Awake and OnEnable, so that only the notices are compared.
                     j.clear();
                     rt.NotifyFocus(false);
                     rt.NotifyPause(true);
                     rt.NotifyPause(false);
                     rt.NotifyQuit();
                 },
                 {"Focus(false)", "Pause(true)", "Pause(false)", "Quit"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Lifecycle, FixedUpdateRunsBeforeUpdateInAFrame) {
    Journal j;
    Runtime rt; // after the journals its components write to
    GameObject::Create("a")->AddComponent<RecorderComponent>(&j);
    // Awake and OnEnable were written inside AddComponent and are not part of this check.
    j.clear();
    rt.StepFrames(2, 0.02); // exactly one fixed step per frame
    Journal expected = {"Start", "FixedUpdate", "Update", "LateUpdate", "FixedUpdate", "Update", "LateUpdate"};
    EXPECT_EQ(j, expected);
}

TEST(Lifecycle, ThrowingHookIsLoggedAndOthersStillRun) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    Journal j;
    Runtime rt; // after the journals its components write to
    GameObject::Create("bad")->AddComponent<Thrower>();
    auto* good = GameObject::Create("good")->AddComponent<RecorderComponent>(&j);
    good->recordFixed = false;
    LogCapture log;
    rt.StepFrames(2);
    // One exception for each of the two frames: a hook that throws is logged and called again in
    // the next frame.
    EXPECT_EQ(log.Count(LogType::Exception), 2);
    EXPECT_TRUE(log.Contains("boom"));
    EXPECT_EQ(std::count(j.begin(), j.end(), "Update"), 2);
}

TEST(Lifecycle, ComponentDestroyedDuringUpdateOfAnotherIsSkipped) {
    struct Killer : Component {
        Handle<Component> victim;
        void Update() override {
            // The handle is tested first because Update would run again in a later frame, when the
            // victim is already gone.
            if (victim) Object::DestroyImmediate(victim.Get());
        }
    };
    Journal j;
    Runtime rt; // after the journals its components write to
    GameObject* go = GameObject::Create("x");
    // The killer is added before the victim, so its Update comes first in the frame. In the other
    // order the victim would have had its Update by then.
    auto* killer = go->AddComponent<Killer>();
    auto* victim = GameObject::Create("y")->AddComponent<RecorderComponent>(&j);
    victim->recordFixed = false;
    killer->victim = victim;
    j.clear();
    rt.StepFrames(1);
    // Start ran at the start of the frame, then the victim ended before its Update.
    Journal expected = {"Start", "OnDisable", "OnDestroy"};
    EXPECT_EQ(j, expected);
}

TEST(Lifecycle, DestroyInsideOnDestroyOfAnotherObjectIsSafe) {
    struct Chain : Component {
        Handle<GameObject> next;
        void OnDestroy() override {
            if (next) Object::DestroyImmediate(next.Get());
        }
    };
    Runtime rt;
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    GameObject* child = GameObject::Create("child", a);
    a->AddComponent<Chain>()->next = b;
    child->AddComponent<Chain>()->next = a; // destroying the parent again from below is a no-op
    // Handles are needed for the checks, since the raw pointers dangle once the frame has ended.
    Handle<GameObject> ha(a), hb(b), hc(child);
    Object::Destroy(a);
    // Destroying a runs its OnDestroy, which destroys b at once, while the child's OnDestroy asks
    // for a again in the middle of its destruction. All three must be gone afterwards.
    rt.StepFrames(1);
    EXPECT_FALSE(ha);
    EXPECT_FALSE(hb);
    EXPECT_FALSE(hc);
}

} // namespace

namespace {
TEST(Lifecycle, AfterNoticeHookRunsAfterComponentsHeardTheNotice) {
    std::vector<std::string> journal;
    Engine::Runtime rt;
    auto* r = Engine::GameObject::Create("r")->AddComponent<RecorderComponent>(&journal);
    r->recordFixed = false;
    // The hook writes into the same journal as the component, so the order of entries shows who
    // heard a notice first.
    rt.SetAfterNotice([&](Engine::Runtime::Notice n) {
        journal.push_back(n == Engine::Runtime::Notice::Pause ? "hook:pause"
                          : n == Engine::Runtime::Notice::Quit ? "hook:quit"
                                                               : "hook:resume");
    });
    journal.clear();
    rt.NotifyPause(true);
    rt.NotifyPause(false);
    rt.NotifyQuit();
    rt.NotifyQuit(); // a second quit notice is ignored
    std::vector<std::string> expected = {"Pause(true)", "hook:pause", "Pause(false)", "hook:resume", "Quit",
                                         "hook:quit"};
    EXPECT_EQ(journal, expected);
}
} // namespace
